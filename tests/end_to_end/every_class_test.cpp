// Every class that the three modules offer, made by its ids through the loaded module, put to work
// in a small scene, saved, loaded and put to work again.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "glintfx/filter/render_params.h"
#include "host/core/scene_file.h"
#include "host/sdk/chunks.h"
#include "host/sdk/control.h"
#include "host/sdk/image_filter.h"
#include "host/sdk/track_keys.h"
#include "host/sdk/track_view.h"
#include "norvik/params/parameter_block.h"
#include "tests/end_to_end/pictures.h"
#include "tests/end_to_end/real_host.h"

namespace test {
namespace {

using namespace host;

constexpr int kFrame = 5;
// Where a test keeps a target that belongs to no node.
constexpr Class_ID kKeptClass{0x7E57, 0xC1A55};

// A wall lit by one light, before it a moving sign that shines by itself (object channel 1), and
// two particles. The queue is given as JSON; without one the frame goes through
// the ordinary render command.
std::string Scene(const std::string& filters, const std::string& more = "") {
  return R"({"size": [64, 48], "antialias": false, "background": [0, 0, 0.1],)" +
         (filters.empty() ? "" : R"("filters": )" + filters + ",") + more + R"("nodes": [
    {"name": "Camera", "class": "Camera", "position": [0, -200, 0], "target": [0, 0, 0]},
    {"name": "Sun", "class": "Omni", "position": [-40, -20, 25], "multiplier": 0.6},
    {"name": "Wall", "class": "Plane", "size": [400, 300], "position": [0, 60, 0],
     "rotation": [90, 0, 0], "material": {"diffuse": [0.6, 0.6, 0.6]}},
    {"name": "Sign", "class": "Box", "size": [40, 4, 12], "objectId": 1,
     "position": {"keys": [[0, [0, 0, -10]], [10, [30, 0, -10]]]},
     "material": {"diffuse": [4, 3.6, 2], "selfIllumination": 1}},
    {"name": "Puffs", "class": "Points", "position": [30, -20, 15], "particles": [
     {"position": [0, 0, 0], "velocity": [0, 0, 0.01], "age": 2400},
     {"position": [-12, 0, 6], "velocity": [0.01, 0, 0], "age": 2400}]}]})";
}

const std::string kLensQueue = R"([{"class": "NVKLensIMF", "config": {"autoFlareScope": 1,
    "autoHighlightScope": 1, "autoGlowScope": 1, "distanceBlurScope": 1, "viewName": "Put"}}])";
// A cluster on the particles that both of its drivers draw.
const std::string kCluster = R"(,
    {"name": "Cluster", "class": "Emberveil", "parent": "Puffs", "params": {
     "Particle Radius": 20, "Use Age-Effects": false, "Use FractalTempest": false,
     "Use for Atmospheric": true, "Use for VideoPost": true}})";

const std::string kFlare = R"(,
    {"name": "Flare", "class": "Lensflare", "parent": "Sun"})";

// The lens settings that the plug-in's class keeps, through their stored form: the class lives in
// the loaded module, whose types this test may not reach into.
glintfx::FilterConfig RenderConfigOf(ReferenceTarget& params) {
  AppSave save;
  EXPECT_EQ(params.Save(save), IOResult::Ok);
  AppLoad load(save.Data());
  glintfx::FilterConfig config;
  EXPECT_EQ(load.ForEachChunk([&](ChunkID id) {
    return id == glintfx::kRenderParamsConfigChunk ? load.ReadValues(config) : IOResult::Ok;
  }),
            IOResult::Ok);
  return config;
}

void SetRenderConfig(ReferenceTarget& params, const glintfx::FilterConfig& config) {
  AppSave save;
  save.WriteChunk(glintfx::kRenderParamsConfigChunk, config);
  AppLoad load(save.Data());
  EXPECT_EQ(params.Load(load), IOResult::Ok);
}

std::string WithNodes(std::string scene, const std::string& nodes) {
  return scene.insert(scene.rfind("]}"), nodes);
}

Node& AddUnder(RealHost& host, ReferenceTarget& object, const std::string& parent) {
  Node& node = *host.core.AddNode(static_cast<Object*>(&object), "Put");
  node.SetParent(&host.NodeNamed(parent));
  return node;
}

template <const char* kParent>
void Under(RealHost& host, ReferenceTarget& object) {
  AddUnder(host, object, kParent);
}
constexpr char kSun[] = "Sun", kSign[] = "Sign", kCamera[] = "Camera", kPuffs[] = "Puffs";

void IntoAtmosphere(RealHost& host, ReferenceTarget& atmospheric) {
  host.core.AddAtmosphere(static_cast<Atmospheric*>(&atmospheric));
}

void AsRenderer(RealHost& host, ReferenceTarget& renderer) {
  host.core.AssignRenderer(RendererSlot::Production, static_cast<Renderer*>(&renderer));
}

void Keep(RealHost& host, ReferenceTarget& object) {
  host.core.GetTrackViewRootNode()->AddController(&object, "Kept", kKeptClass);
}

// A helper of the lens filter's passes that watches object channel 1.
void WatchSign(RealHost& host, ReferenceTarget& helper) {
  auto& channels = dynamic_cast<IParamArray&>(helper);
  channels.SetValue(100, 0, 1);
  channels.SetValue(102, 0, 1);
  AddUnder(host, helper, "Sign");
}

// Two numbers, a key of one of them and a switch, which must all come back.
void FillParameterBlock(RealHost& host, ReferenceTarget& target) {
  auto& block = static_cast<norvik::ParameterBlock&>(target);
  ASSERT_TRUE(block.CreateParameter(norvik::FloatRow(1, "Radius", {0, 100}, 5)));
  ASSERT_TRUE(block.CreateParameter(norvik::FloatRow(2, "Spin", {-10, 10})));
  ASSERT_TRUE(block.CreateParameter({.type = norvik::ParameterType::Bool,
                                     .pid = 3,
                                     .name = "On",
                                     .initial = {1},
                                     .animatable = true}));
  host.core.SetAnimateButton(true);
  block.SetValue(2, 0, 10 * GetTicksPerFrame(), 7.5f);
  block.SetValue(3, 0, 3 * GetTicksPerFrame(), 0);
  host.core.SetAnimateButton(false);
  block.SetValue(1, 0, 0, 42.f);
  Keep(host, block);
}

std::string ParameterBlockState(RealHost& host) {
  auto* block = dynamic_cast<norvik::ParameterBlock*>(
      host.core.GetTrackViewRootNode()->GetController(kKeptClass));
  if (!block) return "no block";
  const TimeValue t = kFrame * GetTicksPerFrame();
  return std::to_string(block->NumParams()) + " " + block->GetParameterName(1, 0) + " " +
         std::to_string(block->GetFloat(1, 0, t)) + " " + std::to_string(block->GetFloat(2, 0, t)) +
         " " + std::to_string(block->GetInt(3, 0, t));
}

struct ClassCase {
  const char* module;
  const char* name;
  SClass_ID superClass;
  Class_ID id;
  // The scene that the object goes into, and how it goes in.
  std::string scene;
  void (*put)(RealHost&, ReferenceTarget&);
  // Whether the picture differs from the scene's own. Some classes only serve others, and the
  // renderer wrappers are put around every ordinary render in any case.
  bool shows = true;
  // What is compared besides the picture.
  std::string (*state)(RealHost&) = nullptr;
};

void PrintTo(const ClassCase& c, std::ostream* out) { *out << c.module << " " << c.name; }

const ClassCase kClasses[] = {
    {"norvik",
     "Parameter-Block",
     0x200,
     {0x49f77915, 0x1e3e43e8},
     Scene(""),
     FillParameterBlock,
     false,
     ParameterBlockState},
    {"norvik",
     "NVKBOOL",
     0x9003,
     {0x4cd67c06, 0x61ad0801},
     Scene(""),
     [](RealHost& host, ReferenceTarget& control) {
       auto& keys = dynamic_cast<ITrackKeys&>(control);
       host.NodeNamed("Sign").Params().SetController(Node::kVisibility,
                                                     static_cast<Control*>(&control));
       keys.AddNewKey(2 * GetTicksPerFrame(), 0);
     }},
    {"norvik",
     "NVK Network Renderer",
     0xF00,
     {0x254440a7, 0x69b56f17},
     WithNodes(Scene(""), kCluster),
     AsRenderer,
     false},
    {"norvik",
     "Parameter-Block",
     8,
     {0x49f77915, 0x1e3e43e8},
     Scene(""),
     FillParameterBlock,
     false,
     ParameterBlockState},

    {"glintfx", "Lensflare", 0x50, {0x57b64ae2, 0x38954302}, Scene(kLensQueue), Under<kSun>},
    {"glintfx", "HighLight", 0x50, {0x01064d91, 0x497c4704}, Scene(kLensQueue), WatchSign},
    {"glintfx", "AutoFlare", 0x50, {0x68513888, 0x061d3862}, Scene(kLensQueue), Under<kCamera>},
    {"glintfx", "AutoHighLight", 0x50, {0x40625ae3, 0x209220e6}, Scene(kLensQueue), Under<kCamera>},
    {"glintfx",
     "NVKLensIMF",
     0xE00,
     {0x0ef853bb, 0x5df96f9e},
     WithNodes(Scene("[]"), kFlare),
     nullptr},
    {"glintfx", "ParamBlock", 0x200, {0x5671719b, 0x064d1458}, Scene(""), Keep, false},
    {"glintfx", "Distance Blur", 0x50, {0x2e6f3853, 0x3faf52b3}, Scene(kLensQueue), Under<kSign>},
    {"glintfx", "Glow", 0x50, {0x2ff07b72, 0x1a5d25b9}, Scene(kLensQueue), WatchSign},
    {"glintfx", "AutoGlow", 0x50, {0x4de22033, 0x12f05f99}, Scene(kLensQueue), Under<kCamera>},
    {"glintfx", "EdgesGlow", 0x50, {0x54634a8c, 0x79605eac}, Scene(kLensQueue), WatchSign},
    {"glintfx",
     "NVKAtmos",
     0x1010,
     {0x7f796a35, 0x260e6a8b},
     Scene(kLensQueue),
     IntoAtmosphere,
     false},
    {"glintfx",
     "MotionBlur",
     0x50,
     {0x2102162f, 0x30cf1ce8},
     Scene(kLensQueue),
     [](RealHost& host, ReferenceTarget& blur) {
       dynamic_cast<IParamArray&>(blur).SetValue(1, 0, 1);
       AddUnder(host, blur, "Sign");
     }},
    {"glintfx", "ObjLight", 0x30, {0x27d93542, 0x76f965b2}, Scene("[]"), Under<kSign>},
    {"glintfx", "ParticleLight", 0x30, {0x5b561ce2, 0x24263313}, Scene("[]"), Under<kPuffs>},
    {"glintfx",
     "NVK Network Renderer",
     0xF00,
     {0x24364ec1, 0x156a4584},
     WithNodes(Scene(""), kFlare),
     AsRenderer,
     false},
    {"glintfx",
     "VRensParams",
     0x200,
     {0x79db693e, 0x679e4e15},
     WithNodes(Scene(""), kFlare),
     [](RealHost&, ReferenceTarget& params) {
       // The one object of its class, kept as the data of its class: no flares around ordinary
       // renders.
       glintfx::FilterConfig config = RenderConfigOf(params);
       config.lensflareScope = 0;
       SetRenderConfig(params, config);
     },
     true,
     [](RealHost& host) {
       ReferenceTarget* params = host.core.CreateInstance(0x200, {0x79db693e, 0x679e4e15});
       return std::to_string(RenderConfigOf(*params).lensflareScope);
     }},

    {"emberveil",
     "Emberveil",
     0x50,
     {0x31ea483c, 0x4aff613f},
     Scene("[]", R"("atmospherics": [{"class": "Emberveil"}],)"),
     [](RealHost& host, ReferenceTarget& helper) {
       auto& block = *static_cast<IParamBlock*>(helper.SubAnim(0));
       block.SetValue(3, 0, 20.f);
       block.SetValue(54, 0, 1);
       AddUnder(host, helper, "Puffs");
     }},
    {"emberveil",
     "Z-Adav",
     0x10,
     {0x22bf14e2, 0x31a8497b},
     Scene("[]"),
     [](RealHost& host, ReferenceTarget& particles) {
       norvik::ParameterBlock& globals =
           *static_cast<norvik::ParameterBlock*>(particles.SubAnim(0))->GetParameterBlock(1);
       globals.SetValue(83, 0, 0, 1);    // Fire
       globals.SetValue(52, 0, 0, 4.f);  // Size
       AddUnder(host, particles, "Sign");
     }},
    {"emberveil",
     "Emberveil",
     0x1010,
     {0x398313c8, 0x211155df},
     WithNodes(Scene("[]"), kCluster),
     IntoAtmosphere},
    {"emberveil",
     "Emberveil",
     0xE00,
     {0x77631f57, 0x08f37029},
     WithNodes(Scene("[]"), kCluster),
     nullptr},
    {"emberveil",
     "VPostAtmos",
     0x1010,
     {0x4943244e, 0x5fc63a01},
     WithNodes(Scene(R"([{"class": "Emberveil", "params": {}}])"), kCluster),
     IntoAtmosphere,
     false},
};

// Whether the module of that name lists the class under those ids.
bool Offers(const Core& core, const ClassCase& c) {
  for (const LoadedModule& module : core.Modules()) {
    if (module.name != c.module) continue;
    for (int i = 0; i < module.exports.LibNumberClasses(); ++i) {
      const ClassDesc* desc = module.exports.LibClassDesc(i);
      if (desc->SuperClassID() == c.superClass && desc->ClassID() == c.id &&
          desc->ClassName() == c.name) {
        return true;
      }
    }
  }
  return false;
}

using EveryClass = testing::TestWithParam<ClassCase>;

TEST_P(EveryClass, WorksTheSameAfterSavingAndLoading) {
  const ClassCase& c = GetParam();
  RealHost host;
  ASSERT_TRUE(Offers(host.core, c));
  host.Describe(c.scene);
  const Bitmap without = host.Render(kFrame);

  ReferenceTarget* object = host.core.CreateInstance(c.superClass, c.id);
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->ClassID(), c.id);
  if (c.put) {
    c.put(host, *object);
  } else {
    // A filter without a put of its own joins the queue.
    auto* filter = static_cast<ImageFilter*>(object);
    host.core.GetScene().Filters().Append(filter);
    filter->FilterUpdate();
  }
  const Bitmap before = host.Render(kFrame);
  const std::string stateBefore = c.state ? c.state(host) : "";
  if (c.shows) {
    EXPECT_GT(DifferingShare(before, without), 0);
  }

  // The lights' containers are stored under a version that loading does not keep, so the bytes
  // settle after one round.
  LoadScene(host.core, SaveScene(host.core));
  const Bytes saved = SaveScene(host.core);
  LoadScene(host.core, saved);
  EXPECT_EQ(SaveScene(host.core), saved);
  if (c.state) {
    EXPECT_EQ(c.state(host), stateBefore);
  }
  EXPECT_EQ(DifferingShare(host.Render(kFrame), before), 0);
}

INSTANTIATE_TEST_SUITE_P(, EveryClass, testing::ValuesIn(kClasses),
                         [](const testing::TestParamInfo<ClassCase>& info) {
                           std::string name = std::string(info.param.module) + "_" +
                                              info.param.name + "_" +
                                              std::to_string(info.param.superClass);
                           std::erase_if(name, [](char c) { return !std::isalnum(c) && c != '_'; });
                           return name;
                         });

}  // namespace
}  // namespace test
