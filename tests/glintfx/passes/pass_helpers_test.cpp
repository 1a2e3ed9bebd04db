// The helpers of the distance blur, the glow edges and the motion blur, in files and clones.
#include <gtest/gtest.h>

#include <functional>

#include "glintfx/passes/blur/blur_object.h"
#include "glintfx/passes/edges/edges_object.h"
#include "glintfx/passes/motion/motion_object.h"
#include "host/core/scene_file.h"
#include "tests/glintfx/passes/pass_picture.h"

namespace glintfx {
namespace {

struct Case {
  const char* name;
  std::function<Helper*()> make;
  std::function<void(Helper&)> change;
  std::function<void(Helper&)> check;
};

const Case kCases[] = {
    {"distance blur", [] { return new DistBlurObject; },
     [](Helper& helper) {
       helper.selectable = 0;
       static_cast<DistBlurObject&>(helper).Block()->SetValue(Index(BlurParam::Blur), 0, 3.5f);
     },
     [](Helper& helper) {
       EXPECT_EQ(helper.selectable, 0);
       EXPECT_EQ(static_cast<DistBlurObject&>(helper).Block()->GetFloat(Index(BlurParam::Blur)),
                 3.5f);
     }},
    {"glow edges", [] { return new EdgesGlowObject; },
     [](Helper& helper) {
       auto& edges = static_cast<EdgesGlowObject&>(helper);
       edges.channels = {.useObject = 0, .useMaterial = 1, .object = 7, .material = 9};
       edges.GlobalsBlock()->SetValue(Index(EdgesParam::OutSize), 0, 0.7f);
       edges.FractalBlock()->SetValue(3, 0, 5.f);
     },
     [](Helper& helper) {
       auto& edges = static_cast<EdgesGlowObject&>(helper);
       EXPECT_EQ(edges.channels, (Channels{0, 1, 7, 9}));
       EXPECT_EQ(edges.GlobalsBlock()->GetFloat(Index(EdgesParam::OutSize)), 0.7f);
       EXPECT_EQ(edges.FractalBlock()->GetFloat(3), 5);
     }},
    {"motion blur", [] { return new MotionBlurObject; },
     [](Helper& helper) {
       auto& motion = static_cast<MotionBlurObject&>(helper);
       EXPECT_TRUE(motion.SetValue(kMotionObjectChannelId, 0, 12));
       motion.Params()->SetValue(Index(MotionParam::BlurFactor), 0, 4.f);
     },
     [](Helper& helper) {
       auto& motion = static_cast<MotionBlurObject&>(helper);
       int channel = 0;
       Interval valid;
       EXPECT_TRUE(motion.GetValue(kMotionObjectChannelId, 0, channel, valid));
       EXPECT_EQ(channel, 12);
       EXPECT_EQ(motion.Params()->GetFloat(Index(MotionParam::BlurFactor)), 4);
     }},
};

TEST(PassHelpers, KeepWhatTheyHoldWhenSavedLoadedAndCloned) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    test::PassScene scene;
    Helper* helper = c.make();
    scene.core.AddNode(helper, "Helper");
    c.change(*helper);
    const Class_ID id = helper->ClassID();
    LoadScene(scene.core, SaveScene(scene.core));
    auto& loaded = dynamic_cast<Helper&>(*scene.core.GetINodeByName("Helper")->GetObjectRef());
    EXPECT_EQ(loaded.ClassID(), id);
    c.check(loaded);

    Helper* clone = CloneAlone(loaded);
    ASSERT_NE(clone, nullptr);
    EXPECT_NE(clone->GetReference(0), loaded.GetReference(0));
    c.check(*clone);
    clone->DeleteThis();
  }
}

TEST(PassHelpers, TheMotionBlurServesOnlyItsObjectChannel) {
  MotionBlurObject motion;
  int value = 0;
  Interval valid;
  for (const int id : {0, 2, 102}) {
    EXPECT_FALSE(motion.SetValue(id, 0, 5)) << id;
    EXPECT_FALSE(motion.GetValue(id, 0, value, valid)) << id;
  }
  EXPECT_EQ(motion.channels.object, 1);
}

}  // namespace
}  // namespace glintfx
