/*
 * Exercises an on/off controller that stores only key times: the value starts off and toggles at
 * each key. The helpers build a track from times and read the times back, so a test can state a
 * whole edit as one list of numbers. Editing cases run under an undo hold and compare stored bytes
 * before the edit, after undo and after redo. Stored bytes therefore serve as the measure of the
 * full state, including selection and range.
 */
#include "norvik/params/bool_control.h"

#include "host/sdk/undo.h"
#include "tests/norvik/library.h"

namespace norvik {
namespace {

using Times = std::vector<TimeValue>;

// Times may come in any order, since the control keeps its keys sorted. Selected times must also
// be among `times`, because they are looked up by key index.
Ref<BOOLControl> WithKeys(const Times& times, const Times& selected = {}) {
  const Ref<BOOLControl> control = new BOOLControl;
  for (const TimeValue t : times) control->AddNewKey(t, 0);
  for (const TimeValue t : selected) control->SelectKeyByIndex(control->GetKeyIndex(t), true);
  return control;
}

Times TimesOf(const Control& control) {
  Times times;
  for (int i = 0; i < control.NumKeys(); ++i) times.push_back(control.GetKeyTime(i));
  return times;
}

using OnOff = LibraryTest;

TEST_F(OnOff, TogglesAtEachKey) {
  const auto control = WithKeys({20, 10});
  const std::tuple<TimeValue, float, Interval> cases[] = {
      {9, 0, {kTimeNegInfinity, 9}}, {10, 1, {10, 19}}, {20, 0, {20, kTimePosInfinity}}};
  // An odd number of keys at or before t means on. With keys at 10 and 20, time 19 has passed one
  // key and time 20 has passed two, so the on span ends at 19.
  for (const auto& [t, value, span] : cases) {
    Interval valid = kForever;
    EXPECT_EQ(control->GetValue(t, valid).x, value);
    EXPECT_EQ(valid, span);
  }

  control->SetValue(0, {0.1f});  // Outside Animate mode the whole track flips.
  EXPECT_EQ(control->ValueAt(15).x, 0);
  const AnimateMode animating(true);
  // In Animate mode a key is added only where the value has to change. The track is already off at
  // 12, so nothing happens there, while 15 has to turn on and gets a key.
  control->SetValue(12, {-1});
  control->SetValue(15, {1});
  EXPECT_EQ(TimesOf(*control), (Times{10, 15, 20}));
  // Time 10 already holds a key that turns the track off. Asking for on there would need a second
  // toggle at the same time, so the two cancel and the key goes.
  control->SetValue(10, {1});
  EXPECT_EQ(TimesOf(*control), (Times{15, 20}));
}

// In the expression case n counts frames of 160 ticks: the selected key at 15 gives (15 / 160 + 1)
// * 2 = 2.1875 frames, which is tick 350.
TEST_F(OnOff, EditsTimeAndUndoesIt) {
  using C = BOOLControl;
  constexpr unsigned kBothEnds = kTimeIncludeStart | kTimeIncludeEnd;
  constexpr unsigned kSlide = kTrackSelectedKeys | kTrackSlideUnselected;
  const TimeMap later = [](TimeValue t) { return t + 3; };
  // The keys are at 10, 15, 20 and 30, and the one at 15 is selected.
  const std::pair<std::function<void(C&)>, Times> cases[] = {
      {[](C& c) {
         // Both ends are open, so only 15 is deleted. The later keys slide back by 10, which puts
         // 20 on top of the untouched 10, and both stay.
         c.DeleteTime({10, 20}, 0);
       },
       {10, 10, 20}},
      {[](C& c) {
         c.DeleteTime({10, 20}, kBothEnds | kTimeNoSlide);
       },
       {30}},
      {[](C& c) {
         // A key at t goes to 10 + 22 - t, so 10, 15 and 20 become 22, 17 and 12 and are sorted
         // again.
         c.ReverseTime({10, 22}, kTimeIncludeStart);
       },
       {12, 17, 22, 30}},
      {[](C& c) {
         // 15 becomes 12 + 3 * 1.5 = 16.5, cut to 16. The span grows from 8 to 12, so 30 moves on
         // by 4.
         c.ScaleTime({12, 20}, 1.5f);
       },
       {10, 16, 24, 34}},
      {[](C& c) { c.InsertTime(15, 100); }, {10, 115, 120, 130}},
      {[](C& c) { c.InsertTime(30, kTimePosInfinity); }, {10, 15, 20, kTimePosInfinity}},
      {[&](C& c) { c.MapKeys(later, kTrackSelectedKeys); }, {10, 18, 20, 30}},
      {[&](C& c) { c.MapKeys(later, kSlide); }, {10, 18, 23, 33}},
      {[&](C& c) { c.MapKeys(later, kSlide | kTrackRightToLeft); }, {13, 18, 20, 30}},
      {[](C& c) { c.DeleteKeys(kTrackSelectedKeys); }, {10, 20, 30}},
      {[](C& c) { c.DeleteKeys(kTrackAllKeys); }, {}},
      {[](C& c) { c.CloneSelectedKeys(), c.SetSelKeyCoords(25, 0); }, {10, 15, 20, 25, 30}},
      {[](C& c) { c.SetSelKeyCoordsExpr("(n + 1) * 2", 0); }, {10, 20, 30, 350}},
      {[](C& c) {
         // The open ends leave only 15 in the clip, 5 after its start. Pasted at 25 it lands on
         // 30, and the old 30 makes room by moving 10.
         c.PasteTrack(*c.CopyTrack({10, 20}, 0), {25, 25}, 0);
       },
       {10, 15, 20, 30, 40}},
      {[](C& c) {
         // The clip is 4 long and replaces a span of 10. Its key lands at 12 + 2, the keys at 15
         // and 20 go, and 30 moves back by 6.
         c.PasteTrack(*c.CopyTrack({28, 32}, 0), {12, 22}, 0);
       },
       {10, 14, 24}},
      {[](C& c) {
         c.SetValue(0, {1}), c.EditTimeRange({0, 5}, 0);
       },
       {10, 15, 20, 30}},
  };
  for (const auto& [edit, expected] : cases) {
    SCOPED_TRACE(testing::PrintToString(expected));
    const auto control = WithKeys({10, 15, 20, 30}, {15});
    const Ref<Owner> owner = new Owner(control.get());
    const Bytes before = Stored(*control);
    ScopedHold hold;
    edit(*control);
    hold.Accept("Edit");
    EXPECT_EQ(TimesOf(*control), expected);
    EXPECT_FALSE(owner->heard.empty());
    EXPECT_FALSE(control->TestFlag(kFlagHeld));
    // The bytes come from a clone, so the comparison after redo also proves that a clone carries
    // the complete state.
    const Bytes after = Stored(*Ref(CloneAlone(*control)));
    theHold.Undo();
    EXPECT_EQ(Stored(*control), before);
    theHold.Redo();
    EXPECT_EQ(Stored(*control), after);
  }
}

TEST_F(OnOff, SelectsAndFlagsKeys) {
  const auto control = WithKeys({10, 20, 30});
  TimeValue t = -1;
  EXPECT_EQ(control->GetSelKeyCoords(t), SelectedKeys::None);
  // Index 7 lies past the last key and is passed over without spoiling the other hits.
  control->SelectKeys({{{0}, {2}, {7}}}, kSelectHitKeys);
  EXPECT_EQ(control->GetSelKeyCoords(t), SelectedKeys::AtSeveralTimes);
  control->SelectKeys({{{1}}}, kDeselectAllKeys | kSelectHitKeys);
  EXPECT_EQ(control->GetSelKeyCoords(t), SelectedKeys::AtOneTime);
  EXPECT_EQ(t, 20);

  EXPECT_EQ(control->SetSelKeyCoordsExpr("n +", 0), KeyExpression::Invalid);
  // The expression parses, so it counts as applied, but a division by zero gives no usable time
  // and the selected key stays at 20.
  EXPECT_EQ(control->SetSelKeyCoordsExpr("n / 0", 0), KeyExpression::Applied);
  control->SetSelKeyCoords(0, kKeyCoordsValueOnly);
  EXPECT_EQ(TimesOf(*control), (Times{10, 20, 30}));

  control->FlagKey({2});
  // With three keys, index 3 does not exist, and the earlier flag has to survive the request.
  control->FlagKey({3});
  EXPECT_EQ(control->GetFlagKeyIndex(), 2);
  control->AddNewKey(40, kAddKeyFlagged | kAddKeySelected);
  EXPECT_EQ(control->GetFlagKeyIndex(), 3);
  EXPECT_EQ(control->NumSelKeys(), 2);

  control->EditTimeRange({0, 5}, 0);
  // Only the range flag is given, so the range doubles to 0 through 10 while the keys keep their
  // times, as the linked range below shows.
  control->MapKeys([](TimeValue time) { return 2 * time; }, kTrackMapRange);
  EXPECT_EQ(control->GetTimeRange(), (Interval{0, 10}));
  control->EditTimeRange({}, kRangeLinkToKeys);
  EXPECT_EQ(control->GetTimeRange(), (Interval{10, 40}));
}

TEST_F(OnOff, CopyIsOnWhereItsSourceIsAboveZero) {
  for (const float sign : {1.f, -1.f}) {
    const Ref<Control> source = NewDefaultFloatController();
    const auto control = WithKeys({5});
    source->SetValue(0, {sign});
    control->Copy(source.get());
    EXPECT_EQ(control->ValueAt(900).x, sign > 0);

    const AnimateMode animating(true);
    source->SetValue(480, {-sign});
    // This key lies between whole frames, so the copy cannot be right at 500 if it looks at frame
    // times alone.
    source->SetValue(500, {sign});
    control->Copy(source.get());
    for (const TimeValue t : {-160, 0, 160, 320, 480, 500, 900}) {
      EXPECT_EQ(control->ValueAt(t).x, source->ValueAt(t).x > 0) << t;
    }
  }
}

TEST_F(OnOff, IsStoredAsItsKeysAndThenItsState) {
  const auto control = WithKeys({10, 20}, {20});
  control->SetValue(0, {1});
  control->EditTimeRange({-5, 50}, 0);
  const Bytes keys = Lay(Chunk(0x100, 10), Chunk(0x110, 0), Chunk(0x100, 20), Chunk(0x110, 1));
  const Bytes stored = Lay(Chunk(0x130, 2), keys, Chunk(0x140, 1, 0, -5, 50));
  EXPECT_EQ(Stored(*control), stored);

  const auto loaded = WithKeys({7});
  ASSERT_EQ(Restore(*loaded, stored), IOResult::Ok);
  // The stream holds two keys. Each other count is an error, and the keys loaded before must
  // remain.
  for (const int wrongCount : {-1, 1, 3, 1 << 30}) {
    EXPECT_EQ(Restore(*loaded, Lay(Chunk(0x130, wrongCount), keys)), IOResult::Error);
  }
  EXPECT_EQ(Stored(*loaded), stored);

  // Without the closing state chunk the track starts off and its range follows the keys.
  ASSERT_EQ(Restore(*loaded, Lay(Chunk(0x130, 2), keys)), IOResult::Ok);
  EXPECT_EQ(loaded->ValueAt(0).x, 0);
  EXPECT_EQ(loaded->GetTimeRange(), (Interval{10, 20}));
}

}  // namespace
}  // namespace norvik
