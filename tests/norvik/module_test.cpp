/*
 * Looks classes up by super class and class ID in the core, and by index in the library's exports,
 * and checks that an ID known under one super class gives null under another.
 */
#include "norvik/params/bool_control.h"
#include "norvik/params/param_block.h"
#include "tests/norvik/library.h"

namespace norvik {
namespace {

using Module = LibraryTest;

TEST_F(Module, OffersTheBlockUnderBothSuperClassesAndKeepsTheOldContainerUnlisted) {
  const Class_ID block{0x49f77915, 0x1e3e43e8};
  for (const SClass_ID superClass : {0x200, 8}) {
    const Ref<ReferenceTarget> made = core.CreateInstance(superClass, block);
    EXPECT_TRUE(dynamic_cast<ParameterBlock*>(made.get()));
  }
  EXPECT_EQ(IsClassPlugged(0x9003, {0x4cd67c06, 0x61ad0801})->ClassName(), "NVKBOOL");
  EXPECT_EQ(IsClassPlugged(0x9005, {0x4cd67c06, 0x61ad0801}), nullptr);
  EXPECT_EQ(IsClassPlugged(0x200, kParamBlockClassID), nullptr);

  const int count = Exports().LibNumberClasses();
  ASSERT_EQ(count, 4);
  EXPECT_EQ(Exports().LibClassDesc(2)->ClassName(), "NVK Network Renderer");
  const Ref<ReferenceTarget> wrapper = Exports().LibClassDesc(2)->Create();
  EXPECT_EQ(wrapper->ClassID(), Class_ID(0x254440a7, 0x69b56f17));
  // Indexes 0 to 3 are the counted classes. Index 4, one past them, still yields the old
  // container, which the count leaves out.
  EXPECT_EQ(Exports().LibClassDesc(count), GetOldParameterBlockClassDesc());
  EXPECT_EQ(Exports().LibClassDesc(count + 1), nullptr);
  EXPECT_EQ(Exports().LibClassDesc(-1), nullptr);
}

}  // namespace
}  // namespace norvik
