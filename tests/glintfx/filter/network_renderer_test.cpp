/*
 * Checks how the lens renderer wraps another renderer, keeps its settings in chunks and puts
 * itself in place on a network server. Probe is the wrapped renderer and notes which channels the
 * bitmap has when it arrives. Stored and Restore pass the shared settings from GetVRendParams
 * through the host's save and load, and the post-load callbacks run only after a load that
 * succeeded.
 */
#include "glintfx/filter/network_renderer.h"

#include <gmock/gmock.h>

#include "glintfx/module.h"
#include "host/core/core.h"
#include "norvik/netrender/network_renderer.h"

namespace glintfx {
namespace {

using testing::HasSubstr;

// Renders nothing, and notes the channels that it was given. It may lose the node ids on the way.
struct Probe : Renderer {
  // Static, so a test can read it without keeping a pointer to the probe; it holds the value of
  // the latest render.
  static inline unsigned given = 0;
  bool dropsNodeIds = false;

  Class_ID ClassID() const override { return {0x7E57, 50}; }
  bool Open(const RendParams&) override { return true; }
  bool Render(TimeValue, Bitmap& bitmap, RendProgressCallback*) override {
    given = bitmap.ChannelsPresent();
    if (dropsNodeIds) bitmap.Channels().nodeID.clear();
    return true;
  }
  void Close() override {}
};

class LensRenderer : public testing::Test {
 protected:
  explicit LensRenderer(CoreOptions options = {}) : core(options) {
    core.AddModule("glintfx", Exports());
  }

  Bytes Stored() {
    AppSave save;
    EXPECT_EQ(GetVRendParams().Save(save), IOResult::Ok);
    return save.Data();
  }
  IOResult Restore(const Bytes& bytes) {
    AppLoad load(bytes);
    const IOResult result = GetVRendParams().Load(load);
    if (result == IOResult::Ok) load.RunPostLoadCallbacks();
    return result;
  }

  Core core;
};

// Lays out one chunk by hand: the id at byte 0, the length at byte 2, then the body. The length
// counts the header as well as the body. The body is copied as raw bytes, so T must be a plain
// type.
template <class T>
Bytes Chunk(ChunkID id, const T& body) {
  Bytes bytes(kChunkHeaderSize + sizeof body);
  const auto length = static_cast<std::uint32_t>(bytes.size());
  std::memcpy(&bytes[0], &id, sizeof id);
  std::memcpy(&bytes[2], &length, sizeof length);
  std::memcpy(&bytes[kChunkHeaderSize], &body, sizeof body);
  return bytes;
}

TEST_F(LensRenderer, KeepsItsSettingsAndRefusesADamagedChunkWhole) {
  VRendParams& params = GetVRendParams();
  params.values = {7, 8, 9};
  params.bitmaps[1].width = 320;
  params.config.luminous = 0.25f;
  const Bytes stored = Stored();
  // Clears the settings in memory, so that the values checked next have to come from the stored
  // bytes.
  params.Reset();
  ASSERT_EQ(Restore(stored), IOResult::Ok);
  EXPECT_EQ(params.values[2], 9);
  EXPECT_EQ(params.bitmaps[1].width, 320);
  EXPECT_EQ(params.config.luminous, 0.25f);

  FilterConfig otherVersion;
  otherVersion.configVersion = 2;
  otherVersion.luminous = 0.5f;
  std::array<char, 383> shortConfig{};
  // Two integers where three belong, a wrong number of bitmap infos, a config of 383 bytes instead
  // of 384, and a whole config of version 2.
  const Bytes damaged[] = {Chunk(1020, std::array<std::int32_t, 2>{}),
                           Chunk(1021, std::array<BitmapInfo, 3>{}), Chunk(1022, shortConfig),
                           Chunk(1022, otherVersion)};
  for (const Bytes& chunk : damaged) {
    // A good chunk goes first. A loader that applied chunks as it read them would leave 1, 2, 3 in
    // place of 7, 8, 9 when the second one fails.
    Bytes bytes = Chunk(1020, std::array<std::int32_t, 3>{1, 2, 3});
    bytes.insert(bytes.end(), chunk.begin(), chunk.end());
    EXPECT_EQ(Restore(bytes), IOResult::Error);
    EXPECT_EQ(Stored(), stored);
  }
  // Another chunk is passed over.
  EXPECT_EQ(Restore(Chunk(1030, otherVersion)), IOResult::Ok);
  EXPECT_EQ(Stored(), stored);
}

TEST_F(LensRenderer, RendersPlainWithoutAFilterAndAddsTheChannelsThatItNeeds) {
  const Ref<LensNetworkRenderer> lens = new LensNetworkRenderer(new Probe);
  Bitmap picture(4, 4);
  EXPECT_TRUE(lens->Render(0, picture, nullptr));
  EXPECT_EQ(Probe::given, 0u);

  // The settings are shared, so they are put back to their defaults before Open makes use of them.
  GetVRendParams().config = {};
  ASSERT_TRUE(lens->Open({}));
  Bitmap second(4, 4);
  EXPECT_TRUE(lens->Render(0, second, nullptr));
  EXPECT_EQ(Probe::given & (kChannelNodeID | kChannelZ), kChannelNodeID | kChannelZ);
  lens->Close();
  EXPECT_EQ(lens->Filter(), nullptr);
}

class ServerLensRenderer : public LensRenderer {
 protected:
  // The option has to go through the base constructor, because the core is built there.
  ServerLensRenderer() : LensRenderer({.netServer = true}) {}
};

TEST_F(ServerLensRenderer, ReportsAFailedFrameByItsNumber) {
  auto* probe = new Probe;
  probe->dropsNodeIds = true;
  const Ref<LensNetworkRenderer> lens = new LensNetworkRenderer(probe);
  ASSERT_TRUE(lens->Open({}));
  Bitmap picture(4, 4);
  testing::internal::CaptureStderr();
  // The time is in ticks, so 30 frames' worth of them must come out as frame 30 in the message.
  EXPECT_FALSE(lens->Render(30 * GetTicksPerFrame(), picture, nullptr));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error Executing Glintwerk in Frame 30\n");
  lens->Close();
}

TEST_F(ServerLensRenderer, InstallsItselfOnceWhenTheSettingsAreLoaded) {
  const Bytes stored = Stored();
  Renderer* user = core.GetCurrentRenderer();
  // The second load finds the lens renderer already in place. If it wrapped itself again, the
  // wrapped renderer would no longer be the user's.
  for (int i = 0; i < 2; ++i) ASSERT_EQ(Restore(stored), IOResult::Ok);
  auto* current = dynamic_cast<LensNetworkRenderer*>(core.GetCurrentRenderer());
  ASSERT_NE(current, nullptr);
  EXPECT_EQ(current->GetWrappedRenderer(), user);

  // Also not when the library's wrapper stands around it.
  core.AssignCurRenderer(new norvik::NetworkRenderer(current));
  Renderer* outer = core.GetCurrentRenderer();
  ASSERT_EQ(Restore(stored), IOResult::Ok);
  EXPECT_EQ(core.GetCurrentRenderer(), outer);
  EXPECT_EQ(static_cast<norvik::NetworkRenderer*>(outer)->GetWrappedRenderer(), current);
}

}  // namespace
}  // namespace glintfx
