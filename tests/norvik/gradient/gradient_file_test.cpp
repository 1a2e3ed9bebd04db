/*
 * Checks the gradient file format from both sides: the bytes written are compared with bytes laid
 * out by hand, and hand-made bytes are parsed to see what is kept, joined, limited or refused.
 * TwoColors and OneAlpha supply lists whose fields mostly differ from the defaults, so a lost
 * field shows. A null list pointer stands for a list that isn't wanted. The last tests cover the
 * foreign key format and the functions that work on disk.
 */
#include "norvik/gradient/gradient_file.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/norvik/library.h"
#include "tests/support/paths.h"

namespace norvik {
namespace {

// Eight tag characters of one byte each and a four-byte int, 12 bytes in all.
const Bytes kHeader = Lay('D', 'A', 'G', 'R', 'G', 'W', 'C', 'T', 16);

// The ids 3 and 7 are neither consecutive nor start at 1, which makes renumbering visible when the
// list is read back.
GradientColorList TwoColors() {
  GradientColorList list;
  list.keys = {
      {{.position = 0, .type = 1, .id = 3, .inTangent = 0.5f, .outTangent = -1, .multiplier = 2},
       {2, 0, 0}},
      {{.position = 0.75f, .id = 7}, {0, 0.25f, 1}}};
  list.listFloat = 0.5f;
  return list;
}

GradientAlphaList OneAlpha() {
  GradientAlphaList list;
  list.keys = {{{.position = 0.5f, .id = 2}, 0.25f}};
  list.enabled = false;
  return list;
}

TEST(GradientFile, IsWrittenFieldByField) {
  const GradientColorList colors = TwoColors();
  const GradientAlphaList alphas = OneAlpha();
  // A section opens with its kind, the key count, the enabled flag and listFloat. Each colour key
  // follows as position, type, id, in tangent, out tangent, multiplier, red, green and blue: nine
  // fields, 36 bytes.
  const Bytes colorSection = Lay(1, 2, 1, 0.5f,                              //
                                 0.f, 1, 3, 0.5f, -1.f, 2.f, 2.f, 0.f, 0.f,  //
                                 0.75f, 0, 7, 0.f, 0.f, 1.f, 0.f, 0.25f, 1.f);
  // An alpha key ends in one value instead of three, so it takes 28 bytes.
  const Bytes alphaSection = Lay(2, 1, 0, 1.f, 0.5f, 0, 2, 0.f, 0.f, 1.f, 0.25f);
  // The number after the header is a set of bits for the sections that follow: 1 for colour, 2 for
  // alpha, 3 for both.
  EXPECT_EQ(GradientFileBytes(&colors, &alphas), Lay(kHeader, 3, colorSection, alphaSection));
  EXPECT_EQ(GradientFileBytes(&colors, nullptr), Lay(kHeader, 1, colorSection));
  EXPECT_EQ(GradientFileBytes(nullptr, &alphas), Lay(kHeader, 2, alphaSection));
}

TEST(GradientFile, ReadsBackWhatItWrote) {
  const GradientColorList colors = TwoColors();
  const GradientAlphaList alphas = OneAlpha();
  GradientColorList readColors;
  GradientAlphaList readAlphas;
  EXPECT_EQ(ParseGradientFile(GradientFileBytes(&colors, &alphas), {&readColors, &readAlphas}), 3u);
  // Ids are given afresh, from 1.
  ASSERT_EQ(readColors.keys.size(), 2u);
  EXPECT_EQ(readColors.keys[0].id, 1);
  EXPECT_EQ(readColors.keys[1].id, 2);
  // With the old ids put back, a single comparison covers all the other fields.
  readColors.keys[0].id = 3;
  readColors.keys[1].id = 7;
  EXPECT_EQ(readColors, colors);
  readAlphas.keys[0].id = 2;
  EXPECT_EQ(readAlphas, alphas);
}

// The result tells which sections the file holds, not which were taken: it is 1 here although only
// an alpha list was offered.
TEST(GradientFile, DropsTheSectionsOfListsThatAreNotShown) {
  const GradientColorList colors = TwoColors();
  GradientAlphaList alphas = OneAlpha();
  const GradientAlphaList before = alphas;
  // Colours only, into alphas only: nothing changes, and the file is good.
  EXPECT_EQ(ParseGradientFile(GradientFileBytes(&colors, nullptr), {nullptr, &alphas}), 1u);
  EXPECT_EQ(alphas, before);
}

TEST(GradientFile, JoinsTwoKeysAtOnePositionIntoTheSecond) {
  // Type and colour both come from the later key; the repeated id 9 does not make the file bad.
  const Bytes file = Lay(kHeader, 1, 1, 2, 1, 1.f,                  //
                         0.5f, 0, 9, 0.f, 0.f, 1.f, 1.f, 0.f, 0.f,  //
                         0.5f, 1, 9, 0.f, 0.f, 1.f, 0.f, 1.f, 0.f);
  GradientColorList colors;
  ASSERT_EQ(ParseGradientFile(file, {&colors, nullptr}), 1u);
  ASSERT_EQ(colors.keys.size(), 1u);
  EXPECT_EQ(colors.keys[0].type, 1);
  EXPECT_EQ(colors.keys[0].value, (Color{0, 1, 0}));
}

TEST(GradientFile, HoldsHugeValuesSoThatTheRampEvaluatesFinite) {
  // Still finite as a float, but the sum of two such values is 6e38, beyond the largest float of
  // about 3.4e38. Blending unlimited values could therefore give infinity.
  constexpr float kHuge = 3e38f;
  const Bytes file = Lay(kHeader, 3, 1, 2, 1, 1.f,                            //
                         0.f, 1, 1, kHuge, kHuge, 1.f, kHuge, kHuge, -kHuge,  //
                         1.f, 1, 2, kHuge, -kHuge, 1.f, kHuge, kHuge, kHuge,  //
                         2, 2, 1, 1.f,                                        //
                         0.f, 0, 1, 0.f, 0.f, 1.f, kHuge,                     //
                         1.f, 0, 2, 0.f, 0.f, 1.f, kHuge);
  GradientColorList colors;
  GradientAlphaList alphas;
  ASSERT_EQ(ParseGradientFile(file, {&colors, &alphas}), 3u);
  for (int i = 0; i <= 1000; ++i) {
    const Color c = colors.Evaluate(i / 1000.f);
    ASSERT_TRUE(std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b)) << i;
    ASSERT_TRUE(std::isfinite(alphas.Evaluate(i / 1000.f))) << i;
  }
  // The limit keeps the sign, for colours and for tangents.
  EXPECT_EQ(colors.keys[0].value,
            (Color{kGradientValueLimit, kGradientValueLimit, -kGradientValueLimit}));
  EXPECT_EQ(colors.keys[1].outTangent, -kGradientValueLimit);
}

TEST(GradientFile, RefusesABadFileWholeAndKeepsTheLists) {
  // One complete colour key, valid but for the position, so a case that uses it fails for the
  // reason it names.
  const auto key = [](float position) { return Lay(position, 0, 1, 0.f, 0.f, 1.f, 1.f, 1.f, 1.f); };
  // The count 0x7FFFFFFF promises 2147483647 keys where 36 bytes follow, so it can't be believed
  // before the length is checked. In the last but one case the colour section is good and empty,
  // yet without the promised alpha section neither list may change.
  const struct {
    const char* what;
    Bytes bytes;
  } cases[] = {
      {"another tag", Lay('D', 'A', 'G', 'R', 'G', 'W', 'C', 'X', 16, 1)},
      {"version 15", Lay('D', 'A', 'G', 'R', 'G', 'W', 'C', 'T', 15, 1)},
      {"a key beyond the ramp", Lay(kHeader, 1, 1, 2, 1, 1.f, key(0.25f), key(1.5f))},
      {"more keys than bytes", Lay(kHeader, 1, 1, 0x7FFFFFFF, 1, 1.f, key(0.25f))},
      {"a negative count", Lay(kHeader, 1, 1, -1, 1, 1.f)},
      {"a NaN", Lay(kHeader, 1, 1, 1, 1, 1.f, key(std::nanf("")))},
      {"a missing alpha section", Lay(kHeader, 3, 1, 0, 1, 1.f)},
      {"nothing", Bytes{}},
  };
  for (const auto& [what, bytes] : cases) {
    SCOPED_TRACE(what);
    GradientColorList colors = TwoColors();
    GradientAlphaList alphas = OneAlpha();
    EXPECT_EQ(ParseGradientFile(bytes, {&colors, &alphas}), std::nullopt);
    EXPECT_EQ(colors, TwoColors());
    EXPECT_EQ(alphas, OneAlpha());
  }
}

TEST(GradientFile, ReadsForeignKeysAcrossARampOf301) {
  // A count, then position, red, green and blue for each key. Positions are divided by 301, so 301
  // gives 1, and 602 would give 2 but is held at 1. Colours are divided by 255.
  const Bytes file = Lay(3, 0u, 255u, 0u, 0u, 301u, 0u, 255u, 51u, 602u, 0u, 0u, 255u);
  GradientColorList colors = TwoColors();
  ASSERT_TRUE(ParseForeignKeyFile(file, &colors));
  // The third key lands on the second, at 1, and takes its place.
  ASSERT_EQ(colors.keys.size(), 2u);
  EXPECT_EQ(colors.keys[0].position, 0);
  EXPECT_EQ(colors.keys[0].value, (Color{1, 0, 0}));
  EXPECT_EQ(colors.keys[1].position, 1);
  EXPECT_EQ(colors.keys[1].value, (Color{0, 0, 1}));
  EXPECT_TRUE(colors.enabled);

  GradientColorList kept = TwoColors();
  // Two keys are promised and only one is there.
  EXPECT_FALSE(ParseForeignKeyFile(Lay(2, 0u, 1u, 2u, 3u), &kept));
  EXPECT_EQ(kept, TwoColors());
  // No bytes at all count as success, and the list pointer may then be null.
  EXPECT_TRUE(ParseForeignKeyFile(Bytes{}, nullptr));
}

// The dot is one of the three characters and something must precede them, so "aIG" and a bare
// ".IG" fail. Upper and lower case both pass.
TEST(GradientFile, KnowsAForeignFileByItsLastThreeCharacters) {
  EXPECT_TRUE(IsForeignKeyFile("a.IG"));
  EXPECT_TRUE(IsForeignKeyFile("dir/sunset.ig"));
  EXPECT_FALSE(IsForeignKeyFile(".IG"));
  EXPECT_FALSE(IsForeignKeyFile("a.grd"));
  EXPECT_FALSE(IsForeignKeyFile("aIG"));
}

TEST(GradientFile, ASaveThatFailsLeavesTheOldFile) {
  const test::TempDir dir;
  const GradientColorList colors = TwoColors();
  ASSERT_TRUE(WriteGradientFile(dir / "a.grd", &colors, nullptr));
  EXPECT_EQ(test::ReadBytes(dir / "a.grd"), GradientFileBytes(&colors, nullptr));
  // The folder doesn't exist, so nothing can be written; the file saved before must still read
  // back.
  EXPECT_FALSE(WriteGradientFile(dir / "missing/a.grd", &colors, nullptr));

  GradientColorList read;
  EXPECT_EQ(ReadGradientFile(dir / "a.grd", {&read, nullptr}), 1u);
  EXPECT_EQ(read.keys.size(), 2u);
  EXPECT_EQ(ReadGradientFile(dir / "none.grd", {&read, nullptr}), std::nullopt);
}

}  // namespace
}  // namespace norvik
