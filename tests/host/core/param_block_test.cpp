/*
 * Exercises a parameter block through plain values, keys, undo, cloning and a change of layout.
 * Calls name a parameter by its index in kLayout, while the third figure of an entry is the id
 * that matches parameters between layouts. Key sets a value with Animate on, which adds a key
 * where a plain SetValue shifts the track.
 */
#include "host/sdk/param_block.h"

#include <gtest/gtest.h>

#include "host/sdk/undo.h"

namespace host {
namespace {

constexpr ParamBlockDescID kLayout[] = {{ParamType::Float, true, 10},
                                        {ParamType::Int, true, 11},
                                        {ParamType::Color, true, 12},
                                        {ParamType::Float, false, 13},
                                        {ParamType::Bool, true, 14}};

class HostBlock : public testing::Test {
 protected:
  // theHold is shared by the tests, so records left in it would carry over into the next one.
  ~HostBlock() override { theHold.Clear(); }

  template <class T>
  void Key(int param, TimeValue t, T value) {
    const AnimateMode animating(true);
    block_->SetValue(param, t, value);
  }

  const Ref<IParamBlock> block_ = CreateParameterBlock(kLayout, 1);
};

TEST_F(HostBlock, KeysRunStraightFromTheEarlierValueAndHoldTheirEnds) {
  block_->SetValue(0, 0, 2.f);
  // This first key also pins the earlier value at time 0, so time 25 reads 2 + (6 - 2) / 4 = 3.
  // That holds for the one instant, while the ends hold outwards without limit.
  Key(0, 100, 6.f);
  const struct {
    TimeValue t;
    float value;
    Interval valid;
  } kCases[] = {
      {-50, 2, {kTimeNegInfinity, 0}}, {25, 3, {25, 25}}, {500, 6, {100, kTimePosInfinity}}};
  for (const auto& c : kCases) {
    float value = 0;
    Interval valid = kForever;
    block_->GetValue(0, c.t, value, valid);
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(valid, c.valid);
  }

  // The track reads 6 at time 100, so setting 16 there adds 10 throughout, and the 2 at time 0
  // becomes 12.
  block_->SetValue(0, 100, 16.f);
  EXPECT_EQ(block_->GetFloat(0, 0), 12) << "without Animate the whole track moves";
}

TEST_F(HostBlock, RefusesWhatItCannotHoldAndKeysOnlyWhatIsAnimatable) {
  EXPECT_FALSE(block_->SetValue(0, 0, NAN));
  EXPECT_FALSE(block_->SetValue(0, 0, Point3{}));
  EXPECT_FALSE(block_->SetValue(-1, 0, 1));
  block_->SetValue(1, 0, 1e30f);
  EXPECT_EQ(block_->GetInt(1), std::numeric_limits<int>::max());
  Key(3, 100, 5.f);
  EXPECT_EQ(block_->GetFloat(3, 0), 5);

  // Nothing but the block could take ownership of this controller, so refusing it has to destroy
  // it.
  const Weak<Control> wrongKind = NewDefaultFloatController();
  block_->SetController(2, wrongKind.get());
  EXPECT_FALSE(wrongKind);
}

TEST_F(HostBlock, AnIntKeyedAtTheMiddleOfItsStepReadsAsThatStep) {
  block_->SetController(1, NewDefaultFloatController());
  block_->GetController(1)->SetValue(0, {-2.5f});
  EXPECT_EQ(block_->GetInt(1), -3);
}

TEST_F(HostBlock, ASwitchStaysAsItIsUntilItsNextKey) {
  Key(4, 100, 1);
  Key(4, 200, 0);
  for (const auto& [t, on] : {std::pair{99, 0}, {100, 1}, {199, 1}, {200, 0}}) {
    EXPECT_EQ(block_->GetInt(4, t), on) << t;
  }
}

TEST_F(HostBlock, UndoTakesBackTheValueAndTheControllerThatKeyingMade) {
  theHold.Begin();
  block_->SetValue(0, 0, 1.f);
  Key(0, 100, 3.f);
  theHold.Accept("Change");
  {
    // Leaving the scope without accepting takes the key at 50 back, so that time again reads 2,
    // halfway between 1 and 3.
    const ScopedHold cancelled;
    Key(0, 50, 9.f);
  }
  EXPECT_EQ(block_->GetFloat(0, 50), 2);

  ASSERT_TRUE(theHold.Undo());
  EXPECT_EQ(block_->GetController(0), nullptr);
  EXPECT_EQ(block_->GetFloat(0), 0);
  ASSERT_TRUE(theHold.Redo());
  EXPECT_EQ(block_->GetFloat(0, 50), 2);
}

TEST_F(HostBlock, ACloneAndANewLayoutKeepValuesAndMotion) {
  Key(0, 100, 8.f);
  block_->SetValue(2, 0, Color{1, 2, 3});
  const Ref<IParamBlock> clone = CloneAlone(*block_);
  constexpr ParamBlockDescID kNewer[] = {
      {ParamType::Color, true, 12}, {ParamType::Float, true, 99}, {ParamType::Float, true, 10}};
  // Ids 12 and 10 carry their contents to indices 0 and 2, although order and neighbours have
  // changed.
  const Ref<IParamBlock> newer = UpdateParameterBlock(kLayout, *block_, kNewer, 2);
  EXPECT_EQ(newer->GetColor(0), (Color{1, 2, 3}));
  EXPECT_EQ(newer->GetFloat(2, 50), 4);

  Key(0, 100, 80.f);
  EXPECT_EQ(clone->GetFloat(0, 50), 4);
}

}  // namespace
}  // namespace host
