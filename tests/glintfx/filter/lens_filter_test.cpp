/*
 * Checks which image channels the lens filter asks for and how its configuration is stored. The
 * channel test switches effect scopes in the filter's config one at a time; the others pass the
 * config through SaveConfigure and LoadConfigure, or through a chunk of the host. A refused load
 * is checked by comparing the whole saved record before and after it.
 */
#include "glintfx/filter/lens_filter.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "host/core/core.h"

namespace glintfx {
namespace {

constexpr unsigned kZ = kChannelZ, kMtl = kChannelMtlID, kNode = kChannelNodeID,
                   kReal = kChannelRealPixel;

TEST(LensFilter, AsksForTheChannelsOfTheEffectsThatAreOn) {
  const struct {
    Scope FilterConfig::*scope;
    unsigned channels;
  } cases[] = {
      {&FilterConfig::autoGlowScope, kZ | kReal | kMtl | kNode},
      {&FilterConfig::autoFlareScope, kZ},
      {&FilterConfig::autoHighlightScope, kZ | kReal},
      {&FilterConfig::glowScope, kZ | kMtl | kNode},
      {&FilterConfig::highlightScope, kZ | kReal | kMtl | kNode},
      {&FilterConfig::lensflareScope, kZ},
      {&FilterConfig::distanceBlurScope, kZ | kReal},
      {&FilterConfig::glowEdgesScope, kZ | kMtl | kNode},
      {&FilterConfig::motionBlurScope, kZ | kNode},
  };
  NVKLensIMF filter;
  EXPECT_EQ(filter.ChannelsRequired(), 39u);
  // With every listed scope at 0 only the Z channel is still asked for. Starting from there lets
  // each row below show the request of one effect alone.
  for (const auto& c : cases) filter.config.*c.scope = 0;
  EXPECT_EQ(filter.ChannelsRequired(), kZ);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.channels);
    // Hidden objects alone switch an effect on too.
    filter.config.*c.scope = kRenderHiddenObjects;
    EXPECT_EQ(filter.ChannelsRequired(), c.channels);
    // Switched off again, or its channels would be added to those of the next row.
    filter.config.*c.scope = 0;
  }
}

using Record = std::array<std::uint8_t, sizeof(FilterConfig)>;

Record Saved(const NVKLensIMF& filter) {
  Record record{};
  EXPECT_TRUE(filter.SaveConfigure(record.data()));
  return record;
}

// Builds the word from its lowest byte up, so the test expects little-endian storage whatever the
// order of the machine: 9A 99 99 3F reads as 0x3F99999A.
std::uint32_t WordAt(const Record& record, std::size_t offset) {
  std::uint32_t word = 0;
  for (int i = 0; i < 4; ++i) word |= std::uint32_t{record[offset + i]} << (8 * i);
  return word;
}

TEST(LensFilter, StoresItsDefaultsAtTheirOffsets) {
  NVKLensIMF filter;
  // The last word checked below starts at 380, and its 4 bytes end the record at 384.
  EXPECT_EQ(filter.EvaluateConfigure(), 384u);
  EXPECT_FALSE(filter.SaveConfigure(nullptr));
  const Record record = Saved(filter);
  const std::pair<std::size_t, std::uint32_t> words[] = {
      {0, 1},           {4, 0},
      {16, 1},          {28, 0},
      {32, 0x3F800000}, {36, 0x3F99999A},
      {44, 0xFFFFFF},   {52, 0},
      {56, 0x3F99999A}, {60, 0x3D4CCCCD},
      {64, 0x40400000}, {80, 0},
      {84, 0},          {344, 1},
      {348, 1},         {352, 0x40400000},
      {356, 10},        {360, 0x3F800000},
      {364, 1},         {368, 0},
      {372, 0},         {376, 0},
      {380, 0},
  };
  for (const auto& [offset, word] : words) EXPECT_EQ(WordAt(record, offset), word) << offset;
}

TEST(LensFilter, TakesOnlyARecordOfItsVersionAndEndsItsViewName) {
  NVKLensIMF filter;
  // A name that a new filter does not have, so that a refused load which reset the config would
  // show.
  filter.config.SetViewName("Camera01");
  const Record before = Saved(filter);

  for (const std::uint32_t version : {0u, 2u}) {
    NVKLensIMF other;
    other.config.glowScope = 3;
    Record record = Saved(other);
    // The version is the first word of the record. The rest stays valid, with a glowScope of 3
    // that would show if any of it were taken.
    std::memcpy(record.data(), &version, sizeof version);
    EXPECT_FALSE(filter.LoadConfigure(record.data())) << version;
    EXPECT_EQ(Saved(filter), before);
  }

  // A stored name that fills its field is cut before the last byte, not read past it.
  Record full = before;
  // The name runs from 84 up to 344, so 260 bytes leave no room for a terminator; the load has to
  // keep 259 and end them.
  std::memset(full.data() + 84, 'x', 260);
  ASSERT_TRUE(filter.LoadConfigure(full.data()));
  EXPECT_EQ(std::strlen(filter.config.viewName), 259u);
  EXPECT_EQ(filter.config.glowEdgesScope, 1);
}

// The host hands the filter a stored record only when the scene holds all of it.
TEST(LensFilter, RefusesAStoredRecordOfAnotherSize) {
  NVKLensIMF filter;
  filter.config.SetViewName("Camera01");
  const Record before = Saved(filter);
  for (const std::size_t size : {sizeof(FilterConfig) - 1, sizeof(FilterConfig) + 4}) {
    SCOPED_TRACE(size);
    NVKLensIMF other;
    other.config.glowScope = 3;
    Bytes body(size);
    // The smaller size keeps the copy inside both buffers. The version at the front stays right,
    // so only the size can be the reason for the refusal.
    std::memcpy(body.data(), Saved(other).data(), std::min(size, sizeof(FilterConfig)));
    AppSave save;
    save.BeginChunk(1);
    save.Write(body.data(), body.size());
    save.EndChunk();
    AppLoad load(save.Data());
    EXPECT_NE(filter.Load(load), IOResult::Ok);
    EXPECT_EQ(Saved(filter), before);
  }
}

}  // namespace
}  // namespace glintfx
