/*
 * Damages valid stored bytes and feeds them to the readers of objects, object graphs, gradient
 * files and foreign key files. Each reader must either report failure or give something that still
 * works. RichBlock builds the good object, Use exercises whatever was accepted, and the callback
 * given to ExpectSurvivesDamage returns whether the bytes were taken. Where a reader fills an
 * object or a list that exists already, a failure must also leave it as it was.
 */
#include <cmath>

#include "norvik/gradient/gradient.h"
#include "norvik/gradient/gradient_file.h"
#include "norvik/objfile/obj_load.h"
#include "norvik/objfile/obj_save.h"
#include "norvik/params/bool_control.h"
#include "norvik/params/holders.h"
#include "tests/norvik/library.h"
#include "tests/support/damage.h"
#include "tests/support/message_boxes.h"
#include "tests/support/paths.h"

namespace norvik {
namespace {

// One of each type, with repeated ids, keys and a static parameter.
Ref<ParameterBlock> RichBlock() {
  static constexpr ParameterDesc kInner[] = {FloatRow(1, "F", {0, 9}, 2), BoolRow(2, "B"),
                                             GradientRow(3, "G"), TexmapRow(4, "T")};
  constexpr ParameterDesc kRows[] = {BlockRow(5, "N", kInner, 1), IntRow(1, "I", {0, 9}),
                                     ColorRow(6, "C"), Point3Row(7, "P")};
  const Ref<ParameterBlock> block = CreateParameterBlock(0, kRows, 1);
  block->GetAColorGradient(3)->SetAColor(0.5f, {1, 0, 0, 0.5f});
  block->SetStatic(6, 0, true);
  Key(*block, 1, 100, 5.f);
  Key(*block, 2, 100, 1);
  return block;
}

// Picks the check by the object's real class and calls itself for the values inside a block, so
// nested blocks are covered too.
void Use(ReferenceTarget& object) {
  if (auto* gradient = dynamic_cast<AColorGradient*>(&object)) {
    EXPECT_TRUE(IsFiniteNumber(gradient->GetAColor(0.7f)));
  } else if (auto* control = dynamic_cast<Control*>(&object)) {
    EXPECT_TRUE(IsFinite(control->ValueAt(50)));
  } else if (auto* block = dynamic_cast<ParameterBlock*>(&object)) {
    // The parameters are destroyed on a clone, because the caller stores the original again
    // afterwards.
    const Ref<ParameterBlock> clone = CloneAlone(*block);
    // Counts down, so that destroying a parameter doesn't shift the numbers still to be visited.
    // ParamNumToPID also sets sub, which tells parameters with the same id apart.
    for (int n = clone->NumParams() - 1, sub = 0; n >= 0; --n) {
      const int pid = clone->ParamNumToPID(n, &sub);
      if (ReferenceTarget* value = clone->GetParameter(pid, sub)) Use(*value);
      EXPECT_TRUE(clone->DestroyParameter(pid, sub));
    }
  }
}

using DamagedFile = LibraryTest;

TEST_F(DamagedFile, OfEachStoredFormGivesAnErrorOrAUsableObject) {
  const Ref<ParameterBlock> block = RichBlock();
  // Each good object is paired with a maker of an empty one of its kind, as every damaged copy
  // needs a target that no earlier load has touched.
  const std::pair<ReferenceTarget*, std::function<std::unique_ptr<ReferenceTarget>()>> forms[] = {
      {block.get(), [] { return std::make_unique<ParameterBlock>(); }},
      {block->GetParameter(2), [] { return std::make_unique<BOOLControl>(); }},
      {block->GetParameter(3), [] { return NewHolder(ParameterType::Gradient); }},
      {block->GetParameter(6), [] { return NewHolder(ParameterType::Color); }},
  };
  for (const auto& [good, make] : forms) {
    SCOPED_TRACE(good->GetClassName());
    // What an untouched object stores; after a failed load the target must still store just this.
    const Bytes fresh = Stored(*make());
    test::ExpectSurvivesDamage(Stored(*good), [&](const Bytes& bytes) {
      const auto object = make();
      if (Restore(*object, bytes) != IOResult::Ok) {
        EXPECT_EQ(Stored(*object), fresh);
        return false;
      }
      Use(*object);
      // An object that was accepted must in turn store bytes that a new object accepts.
      EXPECT_EQ(Restore(*make(), Stored(*object)), IOResult::Ok);
      return true;
    });
  }
}

TEST_F(DamagedFile, OfAWholeGraphGivesAnErrorOrAUsableObject) {
  const test::MessageBoxes boxes;
  const test::TempDir dir;
  const Ref<ParameterBlock> block = RichBlock();
  ASSERT_EQ(IObjSave().Save(block.get(), dir / "file"), IOResult::Ok);
  test::ExpectSurvivesDamage(test::ReadBytes(dir / "file"), [&](const Bytes& bytes) {
    test::WriteBytes(dir / "file", bytes);
    const Ref<ReferenceTarget> root = IObjLoad().Load(dir / "file");
    // The temporary owner lives to the end of the statement, so the root stays referenced by it
    // while Use runs.
    if (root) Use(*Ref(new Owner(root.get()))->GetReference(0));
    return static_cast<bool>(root);
  });
}

// A gradient's lists read from a file, or else as they were.
template <class Parse>
void ExpectGradientSurvives(const Bytes& good, Parse parse) {
  // Both lists start with a key of their own, so a list that was kept can be told from one that
  // was emptied. Each damaged copy gets fresh copies of them.
  GradientColorList before;
  before.keys = {{{.position = 0.5f, .id = 4}, {0, 1, 0}}};
  GradientAlphaList beforeAlpha;
  beforeAlpha.keys = {{{.position = 0.25f, .id = 2}, 0.5f}};
  test::ExpectSurvivesDamage(good, [&](const Bytes& bytes) {
    GradientColorList colors = before;
    GradientAlphaList alphas = beforeAlpha;
    if (!parse(bytes, colors, alphas)) {
      EXPECT_EQ(colors, before);
      EXPECT_EQ(alphas, beforeAlpha);
      return false;
    }
    // Both ends of the ramp and a point between them.
    for (const float x : {0.f, 0.3f, 1.f}) {
      EXPECT_TRUE(IsFiniteNumber(colors.Evaluate(x)));
      EXPECT_TRUE(std::isfinite(alphas.Evaluate(x)));
    }
    return true;
  });
}

TEST_F(DamagedFile, OfAGradientLeavesTheListsOrGivesUsableOnes) {
  GradientColorList colors;
  colors.keys = {{{.position = 0, .type = 1, .id = 1, .multiplier = 2}, {2, 0, 0}},
                 {{.position = 1, .id = 2}, {0, 0, 1}}};
  GradientAlphaList alphas;
  alphas.keys = {{{.position = 0.5f, .id = 1}, 0.5f}};
  ExpectGradientSurvives(GradientFileBytes(&colors, &alphas),
                         [](const Bytes& bytes, auto& c, auto& a) {
                           return ParseGradientFile(bytes, {&c, &a}).has_value();
                         });
}

// The good bytes hold a count of two, then a position, red, green and blue for each key. This
// format has no alpha, so the alpha list must come out unchanged.
TEST_F(DamagedFile, OfForeignKeysLeavesTheColoursOrGivesUsableOnes) {
  ExpectGradientSurvives(
      Lay(2, 0u, 255u, 0u, 0u, 301u, 0u, 0u, 255u),
      [](const Bytes& bytes, auto& c, auto&) { return ParseForeignKeyFile(bytes, &c); });
}

}  // namespace
}  // namespace norvik
