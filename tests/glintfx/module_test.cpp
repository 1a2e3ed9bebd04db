/*
 * Holds the module's exported class list to a fixed table, and checks which objects the two kinds
 * of light accept as a pick. Descriptors and table rows are matched by index, so a class that is
 * added, dropped or moved has to change in both places. Each descriptor must also create an object
 * that reports the same ids as its row.
 */
#include "glintfx/module.h"

#include <gtest/gtest.h>

#include "glintfx/lights/pick_kinds.h"
#include "glintfx/namespace.h"
#include "host/core/core.h"
#include "host/core/objects.h"

namespace glintfx {
namespace {

// Scene files name classes by these ids, and the host lists them in this order.
constexpr ClassInfo kClasses[] = {
    {"Lensflare", 0x50, {0x57b64ae2, 0x38954302}, "Glintwerk", true},
    {"HighLight", 0x50, {0x01064d91, 0x497c4704}, "Glintwerk", true},
    {"AutoFlare", 0x50, {0x68513888, 0x061d3862}, "Glintwerk", false},
    {"AutoHighLight", 0x50, {0x40625ae3, 0x209220e6}, "Glintwerk", false},
    {"NVKLensIMF", 0xE00, {0x0ef853bb, 0x5df96f9e}, "Image_Filter", true},
    {"ParamBlock", 0x200, {0x5671719b, 0x064d1458}, "Default", false},
    {"Distance Blur", 0x50, {0x2e6f3853, 0x3faf52b3}, "Glintwerk", true},
    {"Glow", 0x50, {0x2ff07b72, 0x1a5d25b9}, "Glintwerk", true},
    {"AutoGlow", 0x50, {0x4de22033, 0x12f05f99}, "Glintwerk", false},
    {"EdgesGlow", 0x50, {0x54634a8c, 0x79605eac}, "Glintwerk", true},
    {"NVKAtmos", 0x1010, {0x7f796a35, 0x260e6a8b}, "", true},
    {"MotionBlur", 0x50, {0x2102162f, 0x30cf1ce8}, "Glintwerk", true},
    {"ObjLight", 0x30, {0x27d93542, 0x76f965b2}, "ShineObject", true},
    {"ParticleLight", 0x30, {0x5b561ce2, 0x24263313}, "ShineObject", true},
    {"NVK Network Renderer", 0xF00, {0x24364ec1, 0x156a4584}, "", false},
    {"VRensParams", 0x200, {0x79db693e, 0x679e4e15}, "Default", false},
};

TEST(GlintfxModule, ListsItsClassesInOrderAndCreatesEach) {
  Core core;
  core.AddModule("glintfx", Exports());
  const int count = Exports().LibNumberClasses();
  // Has to stop the test on a mismatch, because the loop indexes `kClasses` up to the module's own
  // count and would run past its end.
  ASSERT_EQ(count, std::ssize(kClasses));
  for (int i = 0; i < count; ++i) {
    ClassDesc& desc = *Exports().LibClassDesc(i);
    const ClassInfo* expected = &kClasses[i];
    SCOPED_TRACE(desc.ClassName());
    EXPECT_EQ(desc.ClassID(), expected->id);
    EXPECT_EQ(desc.ClassName(), expected->name);
    EXPECT_EQ(desc.SuperClassID(), expected->superClass);
    EXPECT_EQ(desc.Category(), expected->category);
    EXPECT_EQ(desc.IsPublic(), expected->isPublic);

    const Ref<ReferenceTarget> object = desc.Create();
    // A descriptor wired to create some other class would pass all the checks above; only the
    // object's own ids show it.
    EXPECT_EQ(object->ClassID(), expected->id);
    EXPECT_EQ(object->SuperClassID(), expected->superClass);
    EXPECT_TRUE(object->IsIntact());
  }
  // The indices just outside the list, here -1 and 16, must give null rather than a neighbouring
  // descriptor.
  EXPECT_EQ(Exports().LibClassDesc(-1), nullptr);
  EXPECT_EQ(Exports().LibClassDesc(count), nullptr);
}

TEST(GlintfxModule, OffersObjectLightsToMeshesAndParticleLightsToParticles) {
  // The camera belongs to neither kind, so a filter that accepts whatever it is given fails as
  // well.
  const Ref<Object> mesh = new BoxObject, particles = new PointsObject, camera = new StandardCamera;
  for (Object* object : {mesh.get(), particles.get(), camera.get()}) {
    // The right-hand side is true for one object of the three, so each filter is held to one
    // acceptance and two refusals.
    EXPECT_EQ(kObjectLightPick.accepts(*object), object == mesh.get());
    EXPECT_EQ(kParticleLightPick.accepts(*object), object == particles.get());
  }
}

}  // namespace
}  // namespace glintfx
