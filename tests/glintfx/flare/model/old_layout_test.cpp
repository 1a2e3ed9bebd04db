/*
 * Loads scenes whose flare has an older parameter tree and checks what the current object makes of
 * it. Helpers build that tree from strings of type letters, fill it with recognisable numbers and
 * write its containers in the stored form; the fixture hangs it under a new flare, saves the scene
 * and loads it back. The converted object is then read through the current block numbers and
 * parameter ids. Trees that cannot be converted must end in an Error, and damaged files in either
 * an Error or an intact flare.
 */
#include <gtest/gtest.h>

#include "glintfx/flare/model/flare_classes.h"
#include "glintfx/module.h"
#include "host/core/scene_file.h"
#include "norvik/module.h"
#include "tests/support/container_bytes.h"
#include "tests/support/damage.h"

namespace glintfx {
namespace {

// Goes into a scene file as a container with the given bytes and children.
class StoredContainer : public ParamBlock {
 public:
  explicit StoredContainer(test::ContainerBytes stored) : stored_(std::move(stored)) {}

  // Replaces the usual output of a container. The children's names are appended to the stored ones
  // at this point, so a container is meant to be saved once; the loaded scene has ordinary
  // containers in its place.
  IOResult Save(ISave& save) override {
    for (int i = 0; i < NumChildren(); ++i) stored_.children.push_back(GetChildName(i));
    const Bytes bytes = stored_.Chunk();
    return save.Write(bytes.data(), bytes.size());
  }

 private:
  test::ContainerBytes stored_;
};

// A letter for each parameter: float, int, colour or bool. Number i holds 100 + i, and a bool 1.
ParamBlock* OldLeaf(std::string_view types, const char* secondName = "Other", int version = 1) {
  std::vector<ParamBlockDescID> layout;
  for (const char type : types) {
    // A letter's place in the string is the number of its type: f is 0, i is 1, c is 2 and b is 4.
    // The dot keeps place 3 occupied.
    layout.push_back({static_cast<ParamType>(std::string_view("fic.b").find(type)), true});
  }
  IParamBlock* block = CreateParameterBlock(layout, version);
  for (int i = 0; i < std::ssize(types); ++i) {
    if (types[i] == 'c') {
      // Red alone carries the number, so a colour is checked by its red part.
      block->SetValue(i, 0, Color{100.f + i, 0, 0});
    } else {
      block->SetValue(i, 0, types[i] == 'b' ? 1 : 100 + i);
    }
  }
  std::vector<std::string> names(types.size(), "Old");
  names[1] = secondName;
  auto* leaf = new StoredContainer({.chunk = 1001, .version = 1, .hostIndex = 0, .params = names});
  leaf->AddChild(block, "Old block");
  return leaf;
}

// Gives the children one common name. OldRoot passes "Glow" for its branches, and a single "glow"
// among them is enough for a refusal.
ParamBlock* OldList(const std::vector<ParamBlock*>& children, const char* names = "Old") {
  auto* list = new StoredContainer({.chunk = 1001, .version = 1});
  for (ParamBlock* child : children) list->AddChild(child, names);
  return list;
}

constexpr std::string_view kOldGlobals = "ffffbbbbbbcbffibbbbbbb";
constexpr std::string_view kOldStar = "fffffffbcbb";
constexpr std::string_view kOldReflection = "ffffffffccbbi";

ParamBlock* OldRoot(int reflections) {
  ParamBlock* reflectionList = OldList({OldLeaf("fffffb", "Rotate")});
  for (int i = 0; i < reflections; ++i) {
    ParamBlock* reflection = OldLeaf(kOldReflection);
    // Overwrites the 105 from OldLeaf with the reflection's own number, so that its position tells
    // which one it was after the conversion.
    static_cast<IParamBlock*>(reflection->GetReference(0))->SetValue(5, 0, i);
    reflectionList->AddChild(reflection, "Old");
  }
  // Eight branches against today's ten: interference streaks and fractal are absent, and loading
  // has to supply them with their defaults. Stars and reflections follow their list's own
  // parameters directly, with no sets between.
  return OldList(
      {OldLeaf(kOldGlobals), OldLeaf("fffb"), OldLeaf("ffffcb"), OldLeaf("fffffffcb"),
       OldLeaf("fbffbffbffbffififfb"), OldLeaf("fffffcb"),
       OldList({OldLeaf("fffb", "Rotate"), OldLeaf(kOldStar), OldLeaf(kOldStar)}), reflectionList},
      "Glow");
}

class OldFlareLayout : public testing::Test {
 protected:
  OldFlareLayout() {
    core.AddModule("norvik", norvik::Exports());
    core.AddModule("glintfx", Exports());
  }

  // Swaps the tree that the constructor built for the old one. This happens before saving, so the
  // file contains the old tree alone.
  void Place(ParamBlock* root) {
    auto* flare = new Lensflare;
    flare->ReplaceReference(0, root);
    core.ResetScene();
    core.AddNode(flare, "Flare");
  }
  LensFlareObject& Load(ParamBlock* root) {
    Place(root);
    return Reload();
  }
  // The result belongs to the scene just loaded, so take a new reference after another Load or
  // Reload.
  LensFlareObject& Reload() {
    LoadScene(core, SaveScene(core));
    return dynamic_cast<LensFlareObject&>(*core.GetINodeByName("Flare")->GetObjectRef());
  }

  Core core;
};

TEST_F(OldFlareLayout, KeepsOldValuesAndGivesNewParametersTheirDefaults) {
  Load(OldRoot(1));
  // Saved again before anything has used it.
  LensFlareObject& flare = Reload();

  using enum FlareBlock;
  // Old values appear as 100 plus their id, or 1 for a bool; other numbers are defaults. The old
  // globals end at id 21, so 50 and 62 are new. Not all old ids carry over: 14 held 114 and now
  // reads 30, and 5 held 1 and now reads 0.
  const struct {
    FlareBlock block;
    int kind, id;
    float value;
  } cases[] = {{Globals, 2, 0, 100},
               {Globals, 2, 13, 113},
               {Globals, 2, 17, 1},
               {Globals, 2, 5, 0},
               {Globals, 2, 14, 30},
               {Globals, 2, 50, 2},
               {Globals, 2, 62, 0.1f},
               {Glow, 3, 2, 102},
               {Glow, 3, 3, 1},
               {OuterGlow, 4, 3, 103},
               {OuterGlow, 4, 5, 1},
               {AnamorphicStreaks, 6, 8, 1},
               {AnamorphicStreaks, 6, 9, 2},
               {RandomStreaks, 7, 15, 115},
               {RandomStreaks, 7, 18, 1},
               {CentralRing, 5, 4, 104},
               {CentralRing, 5, 6, 1},
               {StarFilter, 10, 1, 101},
               {StarFilter, 10, 6, 1},
               {LensReflections, 12, 4, 104},
               {LensReflections, 12, 7, 3},
               {InterferenceStreaks, 8, 1, 0},
               {Fractal, 13, 2, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "block " << Index(c.block) << ", id " << c.id);
    EXPECT_EQ(FindBlock(flare.Params(), c.block)->kind, c.kind);
    // Ints and bools are read as floats too, which lets one column serve for the three types.
    EXPECT_EQ(flare.GetParamBlock(c.block)->GetFloat(c.id), c.value);
  }
  EXPECT_EQ(flare.Read(OuterGlow, 0).Color(OuterGlowParam::Color).r, 104);
  // Names come from the current layout and not from the file, where these were "Old" and "Old
  // block".
  EXPECT_EQ(flare.GetParamBlock(Glow)->GetParameterName(4), "Whiteness");
  EXPECT_EQ(flare.Params()->GetChild(1)->GetChildName(0), "Parameter");
  EXPECT_EQ(flare.SubAnimName(8), "Interfernce Streaks");

  ASSERT_EQ(flare.NumStars(), 2);
  EXPECT_EQ(flare.ReadStar(1, 0).Float(StarParam::Angle), 105);
  EXPECT_EQ(flare.ReadStar(1, 0).Float(StarParam::ExpBlend), 3);
  EXPECT_EQ(flare.ReadReflection(0, 0, 0).Int(ReflectionParam::Type), 112);
  EXPECT_EQ(flare.ReadReflection(0, 0, 0).Float(ReflectionParam::FovAngle), 0);
}

TEST_F(OldFlareLayout, SuppliesTheDefaultsOnlyOnce) {
  LensFlareObject& flare = Load(OldRoot(0));
  // If the defaults were filled in again on a later read, they would overwrite this 7.
  flare.GetParamBlock(FlareBlock::Globals)->SetValue(Index(GlobalsParam::ParticleLife), 0, 7);
  EXPECT_EQ(flare.Read(FlareBlock::Globals, 0).Int(GlobalsParam::ParticleLife), 7);
}

// With seven, their list has as many children as an old root.
TEST_F(OldFlareLayout, GathersTheReflectionsIntoOneSet) {
  for (const int count : {0, 7}) {
    LensFlareObject& flare = Load(OldRoot(count));
    ASSERT_EQ(flare.NumReflectionSets(), 1);
    EXPECT_EQ(flare.GetReflectionSetName(0), "Reflection Set 01");
    ASSERT_EQ(flare.NumReflectionsInSet(0), count);
    for (int i = 0; i < count; ++i) {
      EXPECT_EQ(flare.GetReflectionName(0, i), "Reflection 0" + std::to_string(i + 1));
      EXPECT_EQ(flare.ReadReflection(0, i, 0).Float(ReflectionParam::Position), i);
    }
  }
}

TEST_F(OldFlareLayout, RefusesWhatItCannotConvert) {
  // In turn: a branch name in the wrong case, a parameter too few, an unknown block version, a
  // lone reflection in place of the list and a bare block among the reflections.
  const std::function<void(ParamBlock&)> damages[] = {
      [](ParamBlock& root) { root.RenameChild(1, "glow"); },
      [](ParamBlock& root) { root.ReplaceReference(1, OldLeaf("fff")); },
      [](ParamBlock& root) { root.ReplaceReference(1, OldLeaf("fffb", "Other", 2)); },
      [](ParamBlock& root) { root.ReplaceReference(7, OldLeaf(kOldReflection)); },
      [](ParamBlock& root) { root.GetChild(7)->AddChild(CreateParameterBlock({}, 1), "Bare"); },
  };
  for (const auto& damage : damages) {
    // Builds a new tree for each case, since Place hands it over to a flare and its scene.
    ParamBlock* root = OldRoot(1);
    damage(*root);
    EXPECT_THROW(Load(root), Error) << &damage - damages;
  }
}

TEST_F(OldFlareLayout, SurvivesDamageAnywhereInItsScene) {
  Place(OldRoot(1));
  // Takes a copy because sealing changes the bytes. An Error counts as a proper refusal and gives
  // false; another kind of exception is not caught and fails the test.
  const auto read = [this](Bytes bytes) {
    SealSceneFile(bytes);
    try {
      LoadScene(core, bytes);
    } catch (const Error&) {
      return false;
    }
    for (Node* node : core.GetScene().Root().Descendants()) {
      auto* flare = dynamic_cast<LensFlareObject*>(node->GetObjectRef());
      // Damage can leave a node with a different object or with none, and the scene may still
      // load.
      if (!flare) continue;
      flare->ResetAllParams();
      // If there is no set to copy, the index is -1, which SetSetReflectionsOn ignores.
      flare->SetSetReflectionsOn(flare->CopyReflectionSet(0), false, 0);
      EXPECT_TRUE(flare->IsIntact());
    }
    return true;
  };
  test::ExpectSurvivesDamage(SaveScene(core), read, {.stride = 101});
}

}  // namespace
}  // namespace glintfx
