/*
 * Drives lens flare objects as the host would: through numbered parameter blocks, indexes of stars
 * and reflections, settings by id, saving, loading and cloning. A test changes the fixture's
 * flare, or swaps in one of another class, and then reads values back from it, from a clone or
 * from the object that a scene file brings back. The default flare's figures recur as expected
 * numbers: eight stars whose angles step by 22.5, and one set of 16 reflections, so that index 16
 * is the first one added.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "glintfx/flare/model/flare_classes.h"
#include "glintfx/module.h"
#include "host/core/scene_file.h"

namespace glintfx {
namespace {

using Names = std::vector<std::string>;

class FlareModel : public testing::Test {
 protected:
  FlareModel() { core.AddModule("glintfx", Exports()); }

  // The value keeps the type the caller gives it, hence 9.f in the tests where a float parameter
  // is set.
  void Set(int set, int index, ReflectionParam id, auto value) {
    flare->GetReflectionBlock(FlareBlock::Reflection, set, index)->SetValue(Index(id), 0, value);
  }
  float Position(int set, int index) const {
    return flare->ReadReflection(set, index, 0).Float(ReflectionParam::Position);
  }
  // Puts the object alone into an empty scene, saves that and loads the bytes back. The result
  // belongs to the loaded scene, while the fixture's flare remains the original, so the two can be
  // compared. A refused file shows as the Error that escapes from here.
  LensFlareObject& Reloaded(LensFlareObject* object) {
    core.ResetScene();
    core.AddNode(object, "Flare");
    LoadScene(core, SaveScene(core));
    return dynamic_cast<LensFlareObject&>(*core.GetINodeByName("Flare")->GetObjectRef());
  }

  Core core;
  // Declared after the core, so that it is created once the core exists and released before the
  // core goes.
  Ref<LensFlareObject> flare = new Lensflare;
};

// Yields what the object writes for itself. The parameter tree is not part of it, which is why
// changes to stars and sets leave these bytes as they were.
Bytes Saved(ReferenceTarget& object) {
  AppSave save;
  object.Save(save);
  return save.Data();
}

// Names are compared letter by letter, so "Interfernce Streaks" has to stay spelled as it is. Star
// Filter has nine children because its own parameters come first and the eight stars after them;
// Lens Reflection likewise has its parameters and one set.
TEST_F(FlareModel, BuildsTheTreeThatSceneFilesHold) {
  const struct {
    const char* name;
    int kind, children, params;
  } expected[] = {{"Globals", 2, 1, 63},
                  {"Glow", 3, 1, 5},
                  {"Outer Glow", 4, 1, 6},
                  {"Anamorphic Streaks", 6, 1, 10},
                  {"Random Streaks", 7, 1, 19},
                  {"Central Ring", 5, 1, 8},
                  {"Star Filter", 9, 9, 0},
                  {"Lens Reflection", 11, 2, 0},
                  {"Interfernce Streaks", 8, 1, 14},
                  {"Fractal Tempest", 13, 1, 15}};
  ASSERT_EQ(flare->NumSubs(), std::ssize(expected));
  for (int i = 0; i < flare->NumSubs(); ++i) {
    const ParamBlock& child = *flare->Params()->GetChild(i);
    EXPECT_EQ(flare->SubAnimName(i), expected[i].name);
    EXPECT_EQ(child.kind, expected[i].kind) << i;
    EXPECT_EQ(child.NumChildren(), expected[i].children) << i;
    EXPECT_EQ(std::ssize(child.ParamLabels()), expected[i].params) << i;
  }

  // By block number; 0 where the number names no single block.
  const int paramCounts[] = {63, 5, 6, 10, 19, 14, 8, 7, 18, 0, 0, 15, 0, 0, 0};
  // Block numbers do not follow the order of the children: number 5 has the 14 parameters of child
  // 8, and number 6 the 8 parameters of child 5. Neither number can stand in for the other.
  for (int number = 0; number < std::ssize(paramCounts); ++number) {
    const IParamBlock* block = flare->GetParamBlock(FlareBlock{number});
    EXPECT_EQ(block ? block->NumParams() : 0, paramCounts[number]) << number;
  }
  EXPECT_EQ(flare->GetParamArray(FlareBlock{12}), flare.get());
  // Numbers 13 and 10 lead to the same block, one by a single index and the other by set and
  // index.
  EXPECT_EQ(flare->GetStarBlock(FlareBlock{13}, 3),
            flare->GetReflectionBlock(FlareBlock{10}, 0, 3));
}

TEST_F(FlareModel, StartsWithItsDefaultsAsPlainValuesThatCannotBeUndone) {
  {
    // With animating on and a hold open, an ordinary change would become a key and an undo step.
    // Construction and auto reflections have to avoid both, so there is no controller below and
    // Undo leaves even the added reflection in place.
    const AnimateMode animating(true);
    ScopedHold hold;
    flare = new HighLight;
    flare->CreateAutoReflections(0, 0, 1, {1}, 0.3f, AutoPosition::BetweenSources);
    hold.Accept("Create");
  }
  theHold.Undo();

  IParamBlock& globals = *flare->GetParamBlock(FlareBlock::Globals);
  // Comparing bits pins the exact float and leaves no room for a rounded decimal.
  EXPECT_EQ(std::bit_cast<std::uint32_t>(globals.GetFloat(34)), 0x3F12D5A3u);
  EXPECT_EQ(globals.GetController(34), nullptr);
  for (int id = 15; id <= 23; ++id) EXPECT_EQ(globals.GetInt(id), id == 19) << id;
  EXPECT_EQ(flare->ReadStar(4, 0).Float(StarParam::Angle), 90);
  EXPECT_FALSE(flare->ReadStar(2, 0).Bool(StarParam::ColorOn));
  EXPECT_EQ(flare->ReadReflection(0, 13, 0).Color(ReflectionParam::Color2),
            (Color{0.3922f, 0.3922f, 1}));
  // A single reflection lies halfway between its two sources: with reflection 0 at -0.2, the value
  // -0.175 puts reflection 1 at -0.15.
  EXPECT_FLOAT_EQ(Position(0, 16), -0.175f);
}

TEST_F(FlareModel, NamesAndPresetsNewElementsByTheirCount) {
  ASSERT_TRUE(flare->AddStar());
  // The angles start over after eight stars, so the ninth gets 0 and not 8 * 22.5 = 180.
  EXPECT_EQ(flare->ReadStar(8, 0).Float(StarParam::Angle), 0);
  ASSERT_TRUE(flare->RemoveStar(1));
  ASSERT_TRUE(flare->AddStar());
  const ParamBlock& stars = *flare->Params()->GetChild(6);
  // The number in a name is the count at the time plus one. Nine stars less one leave eight, so
  // the next is "Star 09" again and names are not unique. Child 0 is the filter's own block, so
  // child 2 is the second star, formerly the third.
  EXPECT_EQ((Names{stars.GetChildName(2), stars.GetChildName(8), stars.GetChildName(9)}),
            (Names{"Star 03", "Star 09", "Star 09"}));
  EXPECT_EQ(flare->ReadStar(1, 0).Float(StarParam::Angle), 45);

  ASSERT_TRUE(flare->AddReflection(0));
  EXPECT_EQ(flare->GetReflectionName(0, 16), "Reflection 17");
  EXPECT_EQ(Position(0, 16), 0.5f);
  // A set index one past the last opens a new set, whose first reflection gets the same position
  // as the first of the original set. Its global index is 17 because the 17 reflections of set 0
  // count before it.
  ASSERT_TRUE(flare->AddReflection(1));
  EXPECT_EQ(flare->GetReflectionSetName(1), "Refl. Set 02");
  EXPECT_EQ(Position(1, 0), -0.2f);
  EXPECT_EQ(flare->GlobalReflectionIndex(1, 0), 17);
  EXPECT_EQ(flare->NumReflections(), 18);
}

TEST_F(FlareModel, CopiesSwitchesAndRemovesReflections) {
  flare->SetReflectionName(0, 3, "Blue");
  ASSERT_EQ(flare->CopyReflectionSet(0), 1);
  // The target set comes first, then the source set and index. A copied set keeps its reflections'
  // names, but a single copy is named by its place: the source is the sixteenth, the copy
  // "Reflection 17".
  ASSERT_EQ(flare->CopyReflection(1, 0, 15), 16);
  EXPECT_EQ(flare->GetReflectionName(1, 3), "Blue");
  EXPECT_EQ(flare->GetReflectionName(1, 16), "Reflection 17");

  flare->SetSetReflectionsOn(0, false, 0);
  EXPECT_FALSE(flare->AnySetReflectionOn(0, 0));
  EXPECT_TRUE(flare->AnySetReflectionOn(1, 0));

  // Set 1 moves down to index 0 and keeps its name. Losing its first reflection then moves the
  // copy from index 16 to 15, where it still has its source's position, 1.1.
  ASSERT_TRUE(flare->RemoveReflectionSet(0));
  ASSERT_TRUE(flare->RemoveReflection(0, 0));
  EXPECT_EQ(flare->GetReflectionSetName(0), "Refl. Set 02");
  EXPECT_EQ(Position(0, 15), 1.1f);
  EXPECT_TRUE(flare->IsIntact());
}

TEST_F(FlareModel, RefusesEveryIndexOutOfRange) {
  core.AddNode(flare.get(), "Flare");
  // The calls below must leave the scene as it was, byte for byte. For SetSetReflectionsOn, whose
  // result is not looked at, this is the sole check.
  const Bytes before = SaveScene(core);
  // 16 is one past the last reflection and well past the stars and sets. The largest int would
  // overflow if an index were increased before being checked.
  for (const int i : {-1, -2, 16, std::numeric_limits<int>::max()}) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(flare->GetStarBlock(FlareBlock::Star, i) || flare->RemoveStar(i));
    EXPECT_FALSE(flare->AddReflection(i) || flare->RemoveReflectionSet(i));
    EXPECT_FALSE(flare->GetReflectionSetName(i) || flare->SetReflectionSetName(i, "x"));
    EXPECT_EQ(flare->NumReflectionsInSet(i), 0);
    EXPECT_EQ(flare->CopyReflectionSet(i), -1);
    EXPECT_EQ(flare->CopyReflection(i, 0, 0), -1);
    flare->SetSetReflectionsOn(i, false, 0);
    // Pairs a bad set with a good index, then a good set with a bad index.
    for (const auto& [set, index] : {std::pair{i, 0}, {0, i}}) {
      EXPECT_FALSE(flare->GetReflectionBlock(FlareBlock::Reflection, set, index));
      EXPECT_FALSE(flare->GetReflectionName(set, index) ||
                   flare->SetReflectionName(set, index, ""));
      EXPECT_FALSE(flare->RemoveReflection(set, index));
      EXPECT_EQ(flare->GlobalReflectionIndex(set, index), -1);
      EXPECT_EQ(flare->CopyReflection(0, set, index), -1);
      EXPECT_EQ(flare->SpreadReflectionCopies(set, index, {3}), -1);
      EXPECT_EQ(flare->CreateAutoReflections(set, 0, index, {3}, 1, AutoPosition::AlongSpread), -1);
    }
  }
  EXPECT_EQ(SaveScene(core), before);
}

TEST_F(FlareModel, ResetsAllButTheLaterSets) {
  flare = new AutoHighLight;
  flare->AddReflection(1);
  for (const int set : {0, 1}) Set(set, 0, ReflectionParam::Position, 9.f);
  flare->GetStarBlock(FlareBlock::Star, 7)->SetValue(Index(StarParam::Angle), 0, 9.f);
  flare->GetParamBlock(FlareBlock::StarFilter)->SetValue(Index(StarFilterParam::Rotate), 0, 9.f);

  // Stars return to the preset of their own place, here 7 * 22.5 = 157.5. The set opened above has
  // no such preset and keeps its 9.
  flare->ResetAllParams();
  EXPECT_EQ(Position(0, 0), -0.2f);
  EXPECT_EQ(Position(1, 0), 9);
  EXPECT_EQ(flare->ReadStar(7, 0).Float(StarParam::Angle), 157.5f);
  EXPECT_EQ(flare->Read(FlareBlock::StarFilter, 0).Float(StarFilterParam::Rotate), 0);
  EXPECT_FALSE(flare->Read(FlareBlock::Globals, 0).Bool(GlobalsParam::Glow));
}

// With one source all ones and the other all zeros, a blend shows its random numbers.
TEST_F(FlareModel, BlendsAutoReflectionsWithSeventeenRandomNumbersEach) {
  for (const int source : {0, 1}) {
    const float value = source == 0 ? 1 : 0;
    IParamBlock& block = *flare->GetReflectionBlock(FlareBlock::Reflection, 0, source);
    for (const ParamRow& row : kReflectionRows) WriteValue(block, row, 0, {value, value, value});
  }
  constexpr float kSeed = 1.3542458f;
  ASSERT_EQ(flare->CreateAutoReflections(0, 0, 1, {3, 5, 9}, kSeed, AutoPosition::BetweenSources),
            0);

  // Starts from the float's value widened to double, as the decimal itself would lead to a
  // different sequence.
  double state = kSeed;
  for (int i = 0; i < 3; ++i) {
    IParamBlock& block = *flare->GetReflectionBlock(FlareBlock::Reflection, 0, 16 + i);
    // The order is the order of drawing, so one id moved or left out shifts the numbers that
    // follow. Ids 5 and 10 draw none; id 10 and the position are checked after the loop.
    for (const int id : {0, 1, 2, 3, 4, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18}) {
      state = std::fmod(state * 423.1966, 1);
      // These ids take one source's value whole, the others mix both. A state of 0.7 gives 1 when
      // picked, from source 0, and 0.7 when mixed; 0.3 gives 0 and 0.3.
      const bool picked = id > 10 && id != 15 && id != 16;
      const float value = id == 8 || id == 9 ? block.GetColor(id).b : block.GetFloat(id);
      EXPECT_FLOAT_EQ(value, picked ? state > 0.5 : state) << i << ", " << id;
    }
    // Three reflections cut the way between the sources into four parts, starting beside source 1
    // at 0. The 5 and 9 of the spread play no part here.
    EXPECT_EQ(Position(0, 16 + i), 0.25f * (i + 1));
    EXPECT_EQ(block.GetInt(10), 1);
  }
  flare->CreateAutoReflections(0, 0, 1, {3, 5, 9}, kSeed, AutoPosition::AlongSpread);
  // Along the spread, 5 to 9 is cut into four steps of 1. The ends stay free and the first
  // reflection lies next to the far end, so indexes 19 to 21 run from 8 down to 6.
  EXPECT_EQ(Position(0, 19), 8);
  EXPECT_EQ(Position(0, 21), 6);
}

TEST_F(FlareModel, SpreadsAtLeastTwoCopiesOverANewSet) {
  Set(0, 7, ReflectionParam::Type, Index(ReflectionShape::Nonagon));
  // A count of 1 is raised to 2, since here both ends of the spread, -1 and 3, receive a copy. The
  // result is the index of the new set.
  ASSERT_EQ(flare->SpreadReflectionCopies(0, 7, {1, -1, 3}), 1);
  ASSERT_EQ(flare->NumReflectionsInSet(1), 2);
  EXPECT_EQ(Position(1, 0), -1);
  EXPECT_EQ(Position(1, 1), 3);
  EXPECT_EQ(flare->ReadReflection(1, 1, 0).Float(ReflectionParam::Intensity), 3);
  EXPECT_EQ(flare->ReadReflection(1, 1, 0).Int(ReflectionParam::Type), 7);
}

TEST_F(FlareModel, ServesItsSettingsByIdAndTellsItsEditor) {
  // Stands in for the user interface. Setting 106 has no storage in the test's flare but reads and
  // switches this preview, which is closed at first.
  struct Editor : ObjectEditor {
    void SettingChanged(Object&, int id) override { changed.push_back(id); }
    bool IsPreviewOpen() const override { return previewed != nullptr; }
    void ShowPreview(Object& object, bool open) override { previewed = open ? &object : nullptr; }
    std::vector<int> changed;
    Object* previewed = nullptr;
  };
  const auto editor = std::make_shared<Editor>();
  RegisterEditor(kLensflareClass.id, editor);

  // The last column is what reads back after setting, which can differ from what was set: id 0 is
  // given 2 and reads 0.
  const struct {
    int id, initial, set, then;
  } cases[] = {{0, 1, 2, 0},   {2, 0, 1, 1},   {16, 0, 1, 1},  {100, 1, 0, 0}, {101, 0, 1, 1},
               {102, 1, 7, 7}, {103, 1, 8, 8}, {104, 1, 0, 0}, {106, 0, 1, 1}};
  int value = 0;
  Interval valid;
  for (const auto& c : cases) {
    EXPECT_TRUE(flare->GetValue(c.id, 0, value, valid) && value == c.initial) << c.id;
    EXPECT_TRUE(flare->SetValue(c.id, 0, c.set)) << c.id;
    EXPECT_TRUE(flare->GetValue(c.id, 0, value, valid) && value == c.then) << c.id;
  }
  for (const int id : {-1, 1, 17, 105}) {
    EXPECT_FALSE(flare->SetValue(id, 0, 1) || flare->GetValue(id, 0, value, valid)) << id;
  }
  // Rollups and id 104 are announced to the editor; the channel settings 100 to 103 and the
  // preview are not.
  EXPECT_EQ(editor->changed, (std::vector{0, 2, 16, 104}));
  EXPECT_EQ(flare->channels,
            (Channels{.useObject = 0, .useMaterial = 1, .object = 7, .material = 8}));
}

TEST_F(FlareModel, KeepsItsRollupsAndItsTreeInASceneFile) {
  flare->SetValue(Index(FlareRollup::VolumeRadius), 0, 1);
  flare->selectable = 0;
  // Written out in full, because a saver and a loader that changed together would still pass a
  // plain round trip.
  const Bytes chunks = {0xF8, 3, 10, 0, 0, 0, 0, 0, 0, 0, 0xFB, 3, 10, 0, 0, 0, 1, 0, 1, 0};
  EXPECT_EQ(Saved(*flare), chunks);

  flare->RemoveStar(0);
  flare->SetReflectionSetName(flare->SpreadReflectionCopies(0, 0, {2, 0, 1}), "Pair");
  {
    const AnimateMode animating(true);
    // While animating, this sets a key at time 160 and does not replace the value. Reading 2 at
    // time 80, on the way to 2.5, shows that the animation itself came through the file.
    flare->GetParamBlock(FlareBlock::Glow)->SetValue(Index(GlowParam::Intensity), 160, 2.5f);
  }
  LensFlareObject& loaded = Reloaded(flare.get());
  EXPECT_EQ(Saved(loaded), chunks);
  EXPECT_EQ(loaded.NumStars(), 7);
  EXPECT_EQ(loaded.GetReflectionSetName(1), "Pair");
  EXPECT_EQ(loaded.Read(FlareBlock::Glow, 80).Float(GlowParam::Intensity), 2);
}

TEST_F(FlareModel, KeepsAHighLightsChannelsInPlaceOfItsRollups) {
  flare = new HighLight;
  flare->channels = {.useObject = 0, .useMaterial = 1, .object = 5, .material = 6};
  flare->SetValue(Index(FlareRollup::Glow), 0, 1);
  const Bytes chunks = {0xF5, 3, 14, 0, 0, 0, 5, 0, 0, 0, 6, 0, 0, 0,  //
                        0xF6, 3, 14, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0,  //
                        0xF8, 3, 10, 0, 0, 0, 1, 0, 0, 0};
  EXPECT_EQ(Saved(*flare), chunks);
  LensFlareObject& loaded = Reloaded(flare.get());
  EXPECT_EQ(loaded.channels, flare->channels);
  // The rollup was opened before saving, but a HighLight does not keep that state, so the loaded
  // one has it closed.
  EXPECT_FALSE(loaded.IsRollupOpen(FlareRollup::Glow));

  const Bytes cutShort = {0xF5, 3, 10, 0, 0, 0, 5, 0, 0, 0};
  AppLoad load(cutShort);
  // Data that ends early has to be reported. Nothing is checked about the channels that the object
  // holds afterwards.
  EXPECT_EQ(loaded.Load(load), IOResult::Error);
}

TEST_F(FlareModel, ClonesItsTreeAndOnlyAHighLightItsChannels) {
  for (int i = 0; i < 4; ++i) {
    flare = static_cast<LensFlareObject*>(Exports().LibClassDesc(i)->Create());
    flare->channels.object = 5;
    flare->RemoveStar(0);
    const Ref<LensFlareObject> clone = CloneAlone(*flare);
    // Changes the original after cloning, so a clone that shared its blocks would read 9 and not
    // -0.2. Its seven stars show that it copies the current tree and does not build a new one with
    // eight.
    Set(0, 0, ReflectionParam::Position, 9.f);

    EXPECT_EQ(clone->ClassID(), Exports().LibClassDesc(i)->ClassID());
    EXPECT_EQ(clone->NumStars(), 7);
    EXPECT_EQ(clone->ReadReflection(0, 0, 0).Float(ReflectionParam::Position), -0.2f);
    EXPECT_EQ(clone->channels.object, clone->GetClassName() == "HighLight" ? 5 : 1);
  }
}

TEST_F(FlareModel, RefusesASceneWhoseTreeLacksWhatItReads) {
  const auto asLeaf = [](ParamRows rows) { return CreateParamBlock({"", 0, rows}); };
  // In turn: a missing branch, a branch without its block, one parameter too few, a block of the
  // wrong layout, an empty star filter, an empty star, a reflection outside a set and a star
  // inside one. Such trees can be saved; loading has to refuse them.
  const std::function<void(ParamBlock&)> damages[] = {
      [](ParamBlock& root) { root.RemoveChild(9); },
      [](ParamBlock& root) { root.GetChild(0)->DeleteReference(0); },
      [&](ParamBlock& root) {
        root.ReplaceReference(0, asLeaf(ParamRows(kGlobalsRows).first(62)));
      },
      [&](ParamBlock& root) { root.ReplaceReference(1, asLeaf(kOuterGlowRows)); },
      [](ParamBlock& root) { root.ReplaceReference(6, new ParamBlock); },
      [](ParamBlock& root) { root.GetChild(6)->AddChild(new ParamBlock, "Star"); },
      [&](ParamBlock& root) { root.GetChild(7)->AddChild(asLeaf(kReflectionRows), "No set"); },
      [&](ParamBlock& root) { root.GetChild(7)->GetChild(1)->AddChild(asLeaf(kStarRows), "Star"); },
  };
  for (const auto& damage : damages) {
    flare = new Lensflare;
    damage(*flare->Params());
    EXPECT_THROW(Reloaded(flare.get()), Error) << &damage - damages;
  }
}

TEST_F(FlareModel, RefusesATreeDeepEnoughToThreatenTheStack) {
  ParamBlock* deepest = flare->Params();
  for (int i = 0; i < 250; ++i) {
    auto* child = new ParamBlock;
    // Moves on to the new child while adding it to the block that was deepest until now, so the
    // loop makes a chain 250 levels long. Loading must throw an Error before its recursion runs
    // out of stack.
    std::exchange(deepest, child)->AddChild(child, "Deeper");
  }
  EXPECT_THROW(Reloaded(flare.get()), Error);
}

}  // namespace
}  // namespace glintfx
