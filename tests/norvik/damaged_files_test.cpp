#include <cmath>

#include "norvik/gradient/gradient.h"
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

void Use(ReferenceTarget& object) {
  if (auto* gradient = dynamic_cast<AColorGradient*>(&object)) {
    EXPECT_TRUE(IsFiniteNumber(gradient->GetAColor(0.7f)));
  } else if (auto* control = dynamic_cast<Control*>(&object)) {
    EXPECT_TRUE(IsFinite(control->ValueAt(50)));
  } else if (auto* block = dynamic_cast<ParameterBlock*>(&object)) {
    const Ref<ParameterBlock> clone = CloneAlone(*block);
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
  const std::pair<ReferenceTarget*, std::function<std::unique_ptr<ReferenceTarget>()>> forms[] = {
      {block.get(), [] { return std::make_unique<ParameterBlock>(); }},
      {block->GetParameter(2), [] { return std::make_unique<BOOLControl>(); }},
      {block->GetParameter(3), [] { return NewHolder(ParameterType::Gradient); }},
      {block->GetParameter(6), [] { return NewHolder(ParameterType::Color); }},
  };
  for (const auto& [good, make] : forms) {
    SCOPED_TRACE(good->GetClassName());
    const Bytes fresh = Stored(*make());
    test::ExpectSurvivesDamage(Stored(*good), [&](const Bytes& bytes) {
      const auto object = make();
      if (Restore(*object, bytes) != IOResult::Ok) {
        EXPECT_EQ(Stored(*object), fresh);
        return false;
      }
      Use(*object);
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
    if (root) Use(*Ref(new Owner(root.get()))->GetReference(0));
    return static_cast<bool>(root);
  });
}

}  // namespace
}  // namespace norvik
