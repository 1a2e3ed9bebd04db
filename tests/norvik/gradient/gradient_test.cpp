/*
 * Pins down how a gradient evaluates, edits, limits and stores its keys. Keys lie at positions
 * within a range, and each has an id that is given when it is created and by which setters find it
 * later. Many functions take either a position or an id, and the argument's type decides:
 * GetColor(1) asks for the key with id 1, GetColor(1.f) for the colour at position 1. Expected
 * values are exact fractions, so most comparisons need no tolerance.
 */
#include "norvik/gradient/gradient.h"

#include <cmath>

#include "tests/norvik/library.h"

namespace norvik {
namespace {

constexpr Color kRed{1, 0, 0}, kBlue{0, 0, 1};

TEST(Gradient, BlendsBetweenItsKeysAndHoldsItsEnds) {
  AColorGradient gradient;
  // With no keys the colour is white, and the alpha at this point is 1 - 0.25 = 0.75.
  EXPECT_EQ(gradient.GetAColor(0.25f), (AColor{1, 1, 1, 0.75f}));
  // Added from right to left, so the list has to put them in order itself.
  gradient.SetColor(0.75f, kBlue);
  gradient.SetColor(0.25f, kRed);
  gradient.SetAlpha(0.5f, 0.3f);
  // The snapshot is a copy: turning both halves off afterwards makes the gradient opaque white,
  // while the ramp goes on giving the keys' values.
  const GradientRamp ramp = gradient.Snapshot();
  gradient.SetMode(0);
  EXPECT_EQ(gradient.GetAColor(0.5f), (AColor{1, 1, 1, 1}));

  // 0.375 lies a quarter of the way from 0.25 to 0.75, which leaves 0.75 red and 0.25 blue. A
  // position before the first key, and also NaN, gives the first colour; one past the last key
  // gives the last.
  const std::pair<float, Color> cases[] = {
      {-9, kRed},     {NAN, kRed},   {0.375f, {0.75f, 0, 0.25f}},
      {0.75f, kBlue}, {0.9f, kBlue}, {INFINITY, kBlue}};
  for (const auto& [x, color] : cases) {
    EXPECT_EQ(ramp.GetColor(x), color) << x;
    EXPECT_EQ(ramp.GetAlpha(x), 0.3f) << x;
  }
}

TEST(Gradient, SmoothSpansFollowTheirTangentsAndClampOnlyWhatTheyMust) {
  AColorGradient gradient;
  gradient.SetAColor(0.f, {1, 0, 0, 1});
  gradient.SetAColor(0.5f, {1, 0, 1, 1});
  gradient.SetColorKeyType(1, kSmoothKey);
  gradient.SetAlphaKeyType(1, 7);
  // Half way, the curve is the mean of its ends plus (out - in) / 8.
  gradient.SetColorKeyTan(1, {9, 3});
  gradient.SetColorKeyTan(2, {1, -4});
  // By the same formula a smooth alpha would reach 1 + 2 / 8 = 1.25; the expected alpha is 1,
  // while red may pass 1.
  gradient.SetAlphaKeyTan(1, {0, 2});
  EXPECT_EQ(gradient.GetAColor(0.25f), (AColor{1.25f, 0.25f, 0.75f, 1}));
  gradient.SetColorKeyType(2, kSmoothKey);
  // Past the last key the span runs on to the end of the range, with the same colour at both ends.
  // Half way from 0.5 to 1 the tangent adds (-4 - 0) / 8 = -0.5, so red and blue drop to 0.5 and
  // green, which would be -0.5, stops at 0.
  EXPECT_EQ(gradient.GetColor(0.75f), (Color{0.5f, 0, 0.5f}));
}

TEST(Gradient, CreatesKeysOnTheCurveWithTheSmallestFreeId) {
  AColorGradient gradient;
  gradient.SetColor(0.f, {4, 0, 0});
  gradient.SetColor(0.5f, kWhite);
  gradient.SetColor(1.f, kBlack);
  // Ids 1 and 3 stay, so 2 is the smallest free one.
  ASSERT_TRUE(gradient.DeleteColorKey(0.5f));
  const GradientColorNode key = *gradient.CreateColorKey(0.25f);
  // A quarter of the way from red 4 to black is red 3. The new key takes that as its value and its
  // largest part as the multiplier, so the curve doesn't change.
  EXPECT_EQ(key, (GradientColorNode{{.position = 0.25f, .id = 2, .multiplier = 3}, {3, 0, 0}}));
  // A key already lies at 1, and it is returned instead of a second one.
  EXPECT_EQ(gradient.CreateColorKey(1.f)->id, 3);

  // A move to the place the key already has is refused.
  EXPECT_EQ(gradient.MoveColorKey(2, 0.25f), KeyMove::Refused);
  EXPECT_EQ(gradient.MoveColorKey(2, 0.5f), KeyMove::KeptPlace);
  // Key 1 passes key 2, which now lies at 0.5. Between them, at 0.625, red is the mean of 3 and 4.
  EXPECT_EQ(gradient.MoveColorKey(1, 0.75f), KeyMove::Reordered);
  EXPECT_EQ(gradient.GetColor(0.625f), (Color{3.5f, 0, 0}));
  const auto [before, exact, after] = gradient.GetColorList().FindKeys(0.75f);
  EXPECT_EQ((std::vector{before->id, exact->id, after->id}), (std::vector{2, 1, 3}));
}

TEST(Gradient, RefusesWhatItsRangeOrModeDoesNotAllow) {
  AColorGradient gradient(kGradientColor);
  gradient.SetColor(0.5f, kRed);
  for (const float x : {-0.1f, 1.1f, NAN}) {
    EXPECT_FALSE(gradient.SetColor(x, kBlue));
    EXPECT_EQ(gradient.MoveColorKey(1, x), KeyMove::Refused);
  }
  EXPECT_FALSE(gradient.SetColorKey(1, {NAN, 0, 0}));
  // No key has the id 2, so there is nothing to set.
  EXPECT_FALSE(gradient.SetColorKey(2, kBlue));
  EXPECT_EQ(gradient.GetColor(1), kRed);
  EXPECT_EQ(gradient.GetColor(2), kWhite);
  EXPECT_EQ(gradient.GetAlpha(0.9f), 1);
  // The mode has no alpha, so setting both at once fails, and the colour key that lay at 0.5 is
  // gone afterwards.
  EXPECT_FALSE(gradient.SetAColor(0.5f, {0, 0, 1, 1}));
  EXPECT_TRUE(gradient.GetColorList().keys.empty());
}

TEST(Gradient, IsStoredAsAHeaderAndItsKeys) {
  // A colour key is stored as position, type, id, in tangent, out tangent and three colour parts,
  // an alpha key with one value at the end. The header gives the range, here 0 to 2, and then the
  // mode, so a key at 1.5 is valid.
  const Bytes colorKey = Chunk(1018, 1.5f, 1, 7, 0.25f, 0.5f, 1.f, 0.f, 0.f);
  const Bytes alphaKey = Chunk(1019, 0.f, 0, 4, 0.f, 0.f, 0.125f);
  const Bytes stored = Lay(Chunk(1017, 17, 0.f, 2.f, 3), colorKey, alphaKey);
  AColorGradient gradient(kGradientAlpha | kGradientColor);
  // Loading must replace this key, not add to it.
  gradient.SetColor(0.5f, kBlue);
  ASSERT_EQ(Restore(gradient, stored), IOResult::Ok);
  EXPECT_EQ(gradient.GetAColor(1.5f), (AColor{1, 0, 0, 0.125f}));
  EXPECT_EQ(gradient.GetColorKeyTan(7), (KeyTangents{0.25f, 0.5f}));

  for (const Bytes& wrong : {Chunk(1017, 17, NAN, 1.f, 3), Chunk(1017, 17, 0.f, NAN, 3),
                             Chunk(1017, 17, 0.f, 1.f), Chunk(1019, NAN, 0, 1, 0.f, 0.f, 1.f)}) {
    // A good key comes before each bad chunk, so a loader that filled the gradient as it read
    // would be caught by the comparison that follows.
    EXPECT_EQ(Restore(gradient, Lay(alphaKey, wrong)), IOResult::Error);
  }
  EXPECT_EQ(Stored(*gradient.Clone()), stored);

  // An old file has no mode.
  AColorGradient colorOnly(kGradientColor);
  ASSERT_EQ(Restore(colorOnly, Lay(Chunk(1017, 16, 0.f, 2.f), colorKey, alphaKey)), IOResult::Ok);
  // The mode comes from the object when the file has none: it stores 2, for colour alone, and the
  // alpha key is dropped.
  EXPECT_EQ(Stored(colorOnly), Lay(Chunk(1017, 16, 0.f, 2.f, 2), colorKey));
}

// A key whose values and tangents lie near a float's end, as a fuzzed file may hold them.
TEST(Gradient, HoldsHugeValuesFromOutsideSoThatItEvaluatesFinite) {
  constexpr float kHuge = 3e38f;
  const auto expectFinite = [](const AColorGradient& gradient) {
    for (int i = 0; i <= 1000; ++i) {
      const AColor c = gradient.GetAColor(i / 1000.f);
      ASSERT_TRUE(std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b) &&
                  std::isfinite(c.a))
          << i;
    }
  };
  const Bytes huge = Lay(Chunk(1017, 17, 0.f, 1.f, 3),                                //
                         Chunk(1018, 0.f, 1, 1, kHuge, kHuge, kHuge, -kHuge, kHuge),  //
                         Chunk(1018, 1.f, 1, 2, kHuge, kHuge, kHuge, kHuge, -kHuge),  //
                         Chunk(1019, 0.f, 0, 1, kHuge, kHuge, kHuge),                 //
                         Chunk(1019, 0.5f, 0, 2, -kHuge, -kHuge, kHuge),              //
                         Chunk(1019, 1.f, 1, 3, kHuge, kHuge, kHuge));
  // Values can enter in three ways, by loading, through the setters and by CloneData, and each of
  // them has to apply the limit.
  AColorGradient loaded;
  ASSERT_EQ(Restore(loaded, huge), IOResult::Ok);
  expectFinite(loaded);
  EXPECT_EQ(loaded.GetColor(1),
            (Color{kGradientValueLimit, -kGradientValueLimit, kGradientValueLimit}));
  EXPECT_EQ(loaded.GetColorKeyTan(2), (KeyTangents{kGradientValueLimit, kGradientValueLimit}));

  AColorGradient set;
  set.SetColor(0, {kHuge, kHuge, kHuge});
  set.SetColor(1, {kHuge, 0, kHuge});
  set.SetColorKeyType(1, kSmoothKey);
  set.SetColorKeyTan(1, {kHuge, kHuge});
  set.SetColorKeyTan(2, {kHuge, kHuge});
  set.SetAlpha(0.5f, kHuge);
  expectFinite(set);

  AColorGradient cloned;
  cloned.CloneData(&loaded.GetColorList(), &loaded.GetAlphaList());
  expectFinite(cloned);

  // What the editor's spinners reach is kept as it is.
  AColorGradient edited;
  // The limit itself is still allowed; only what lies beyond it is cut.
  edited.SetColor(0.5f, {kGradientValueLimit, 1, 0});
  edited.SetColorKeyTan(1, {-kGradientValueLimit, kGradientValueLimit});
  EXPECT_EQ(edited.GetColor(1), (Color{kGradientValueLimit, 1, 0}));
  EXPECT_EQ(edited.GetColorKeyTan(1), (KeyTangents{-kGradientValueLimit, kGradientValueLimit}));
}

// Loading builds its lists in one pass; what it builds is what creating the keys one at a time,
// as the stored order gives them, would build.
TEST(Gradient, LoadsKeysAsIfCreatedOneAtATime) {
  AColorGradient reference(kGradientColor);
  Bytes stored = Chunk(1017, 17, 0.f, 1.f, 2);
  // A fixed start value gives the same sequence in every run, so a failure can be repeated.
  // Unsigned arithmetic wraps by definition, and the upper 16 bits are the ones used.
  unsigned state = 12345;
  const auto next = [&](unsigned n) {
    state = state * 214013 + 2531011;
    return (state >> 16) % n;
  };
  for (int i = 0; i < 400; ++i) {
    // Few positions and few ids, so that keys meet and ids collide; -0 and 0 are one position.
    const float x = next(40) == 0 ? -0.f : next(60) / 59.f;
    // From -5 to 84, so some stored ids are below 1 and must give way to a free one.
    const int id = static_cast<int>(next(90)) - 5;
    const Color c{next(100) / 10.f, 0.5f, next(3) / 2.f};
    const int type = static_cast<int>(next(2));
    stored = Lay(stored, Chunk(1018, x, type, id, 0.25f, -0.5f, c.r, c.g, c.b));
    // By hand: the key at x, or a new one with the smallest free id; then the stored id when it is
    // at least 1 and no other key has it. The multiplier stays the one made with the key.
    GradientColorNode* key = reference.CreateColorKey(x);
    ASSERT_NE(key, nullptr);
    const float multiplier = key->multiplier;
    const int keyID = key->id;
    const GradientColorNode* other = reference.GetColorList().FindKeyID(id);
    const int newID = id >= 1 && (!other || other == key) ? id : keyID;
    *key = {{x, type, newID, 0.25f, -0.5f, multiplier}, c};
  }
  AColorGradient loaded(kGradientColor);
  ASSERT_EQ(Restore(loaded, stored), IOResult::Ok);
  // Compares order, ids and multipliers as well as colours.
  EXPECT_EQ(loaded.GetColorList(), reference.GetColorList());
}

}  // namespace
}  // namespace norvik
