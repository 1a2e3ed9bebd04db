// Every number that a spinner, a key or a file can give a plug-in's object, at the ends of its
// type, on a small frame: each render ends with a picture or a clear error. The sanitizers' run
// turns a NaN that reaches a stored colour, and any read out of bounds, into a failure.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <climits>
#include <cmath>

#include "backlot/description/parameter_list.h"
#include "glintfx/filter/filter_config.h"
#include "host/core/error.h"
#include "host/core/scene.h"
#include "host/sdk/control.h"
#include "host/sdk/image_filter.h"
#include "host/sdk/interface.h"
#include "host/sdk/node.h"
#include "host/sdk/track_view.h"
#include "tests/end_to_end/pictures.h"
#include "tests/end_to_end/real_host.h"

namespace test {
namespace {

using namespace host;

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// What is bounded but slow, a sanitizer makes ten times slower: the largest count is left to the
// plain build, and the frame is smaller.
constexpr bool kSanitized = true;
constexpr int kInts[] = {0, -1, 32767};
#else
constexpr bool kSanitized = false;
constexpr int kInts[] = {0, -1, 32767, INT_MAX};
#endif
constexpr float kFloats[] = {0, -1, 32767, 1e30f};
constexpr int kFrame = 5;  // Where a Z-Adav has particles and the box moves.
constexpr int kWidth = kSanitized ? 16 : 64, kHeight = kSanitized ? 12 : 48;

// A render is allowed 2 GiB beyond what the process holds at the start.
void LimitMemory() {
  if (kSanitized) return;
  constexpr rlim_t kAllowance = rlim_t{2} << 30;
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const rlim_t held = rlim_t(usage.ru_maxrss) * 1024;
  const rlimit limit{held + kAllowance, held + kAllowance};
  setrlimit(RLIMIT_DATA, &limit);
}

// A 64x48 frame (smaller under a sanitizer) of a lit box over a floor and a few particles;
// "Subject" is the object under test.
std::string Scene(const std::string& subject, const std::string& filters) {
  return R"({"size": [)" + std::to_string(kWidth) + ", " + std::to_string(kHeight) +
         R"(], "background": [0.1, 0.1, 0.2], "ambient": [0.1, 0.1, 0.1],
    "filters": )" +
         filters + R"(, "nodes": [
    {"name": "Camera", "class": "Camera", "position": [0, -200, 30], "target": [0, 0, 0]},
    {"name": "Lamp", "class": "Omni", "position": [-40, -60, 40], "shadows": true},
    {"name": "Floor", "class": "Plane", "size": [300, 300], "position": [0, 0, -20]},
    {"name": "Crate", "class": "Box", "size": [30, 20, 20], "objectId": 3,
     "position": {"keys": [[0, [-20, 0, 0]], [10, [20, 0, 10]]]},
     "material": {"diffuse": [2, 1, 0.5], "selfIllumination": 1, "effectsId": 2}},
    {"name": "Sparks", "class": "Points", "particles": [
      {"position": [0, -20, 10], "velocity": [0.01, 0, 0.02], "life": 9600},
      {"position": [10, -30, 0], "velocity": [-0.01, 0, 0.01], "age": 800, "life": 4800},
      {"position": [-10, -10, 20], "velocity": [0, 0.01, 0], "age": 2400}]})" +
         (subject.empty() ? "" : ", " + subject) + "]}";
}

constexpr const char* kLensFilter = R"([{"class": "NVKLensIMF", "config": {"viewName": "Subject",
    "distanceBlurScope": 1}}])";
// An automatic effect takes its look from the first helper of its class.
constexpr const char* kAutomaticFilter = R"([{"class": "NVKLensIMF", "config": {"autoGlowScope": 1,
    "autoFlareScope": 1, "autoHighlightScope": 1, "autoFlareLightIntensity": 0.5,
    "autoGlowFaceIntensity": 0.5, "autoHighlightFaceIntensity": 1}}])";

struct Subject {
  const char* name;
  std::string scene;
  std::string without;  // The same scene without the subject.
};

Subject With(const char* name, const std::string& subject, const std::string& filters) {
  return {name, Scene(subject, filters), Scene("", filters)};
}

const Subject kSubjects[] = {
    With("Lensflare", R"({"name": "Subject", "class": "Lensflare", "parent": "Lamp"})",
         kLensFilter),
    With("ParticleFlare", R"({"name": "Subject", "class": "Lensflare", "parent": "Sparks"})",
         kLensFilter),
    With("HighLight", R"({"name": "Subject", "class": "HighLight", "channels": {"object": 3}})",
         kLensFilter),
    With("DistanceBlur", R"({"name": "Subject", "class": "Distance Blur", "parent": "Crate"})",
         kLensFilter),
    With("Glow", R"({"name": "Subject", "class": "Glow", "parent": "Crate",
                       "channels": {"object": 3}})",
         kLensFilter),
    With("EdgesGlow", R"({"name": "Subject", "class": "EdgesGlow", "parent": "Crate",
                            "channels": {"material": 2}})",
         kLensFilter),
    With("MotionBlur", R"({"name": "Subject", "class": "MotionBlur", "parent": "Crate",
                             "channels": {"object": 3}})",
         kLensFilter),
    With("ObjLight", R"({"name": "Subject", "class": "ObjLight", "parent": "Crate"})", "[]"),
    With("ParticleLight", R"({"name": "Subject", "class": "ParticleLight", "parent": "Sparks"})",
         "[]"),
    With("ClusterByFilter", R"({"name": "Subject", "class": "Emberveil", "parent": "Sparks",
               "params": {"Use for VideoPost": true, "Use for Atmospheric": false}})",
         R"([{"class": "Emberveil"}])"),
    With("ClusterByAtmospheric", R"({"name": "Subject", "class": "Emberveil", "parent": "Sparks"})",
         "[]"),
    With("AutoGlow", R"({"name": "Subject", "class": "AutoGlow"})", kAutomaticFilter),
    With("AutoFlare", R"({"name": "Subject", "class": "AutoFlare"})", kAutomaticFilter),
    With("AutoHighLight", R"({"name": "Subject", "class": "AutoHighLight"})", kAutomaticFilter),
    With("ZAdav", R"({"name": "Subject", "class": "Z-Adav", "scale": [1, 1, -1],
                     "params": {"Fire": true}},
                    {"name": "Cloud", "class": "Emberveil", "parent": "Subject"},
                    {"name": "Flares", "class": "Lensflare", "parent": "Subject"})",
         kLensFilter),
};

class WildValues : public testing::TestWithParam<Subject> {};

void PrintTo(const Subject& subject, std::ostream* out) { *out << subject.name; }

void ExpectPictureOrError(RealHost& host) {
  try {
    const Bitmap picture = host.Render(kFrame);
    ASSERT_EQ(picture.Width(), kWidth);
  } catch (const host::Error&) {
    // A clear error is an answer too.
  }
}

// Renders with the parameter at each value in turn, then keyed from the value's opposite to it,
// which a track must weigh without overflow, and then gives it back its own.
template <class Value>
void Sweep(RealHost& host, const backlot::ListedParameter& parameter, std::span<const Value> values,
           Value original) {
  for (const Value value : values) {
    SCOPED_TRACE(parameter.groups + parameter.name + " = " + std::to_string(value));
    parameter.block->SetValue(parameter.id, 0, value);
    ExpectPictureOrError(host);
    {
      const AnimateMode keyed(true);
      parameter.block->SetValue(parameter.id, 0, Value(-value));
      parameter.block->SetValue(parameter.id, 2 * kFrame * GetTicksPerFrame(), value);
    }
    SCOPED_TRACE("keyed");
    ExpectPictureOrError(host);
    parameter.block->RemoveController(parameter.id);
    if (testing::Test::HasFatalFailure()) break;
  }
  parameter.block->SetValue(parameter.id, 0, original);
}

// Sweeps every number of the object, and its switches, which a file holds as whole numbers; answers
// how many it swept.
int SweepAll(RealHost& host, Animatable& object) {
  int swept = 0;
  for (const backlot::ListedParameter& parameter : backlot::ListParameters(object)) {
    Interval valid = kForever;
    switch (parameter.block->GetParameterType(parameter.id)) {
      case int(host::ParamType::Float): {
        float original = 0;
        parameter.block->GetValue(parameter.id, 0, original, valid);
        Sweep<float>(host, parameter, kFloats, original);
        break;
      }
      case int(host::ParamType::Int): {
        int original = 0;
        parameter.block->GetValue(parameter.id, 0, original, valid);
        Sweep<int>(host, parameter, kInts, original);
        break;
      }
      case int(host::ParamType::Bool): {
        int original = 0;
        parameter.block->GetValue(parameter.id, 0, original, valid);
        Sweep<int>(host, parameter, kInts, original);
        break;
      }
      default:
        continue;
    }
    ++swept;
    if (testing::Test::HasFatalFailure()) break;
  }
  return swept;
}

TEST_P(WildValues, EveryNumberGivesAPictureOrAnError) {
  LimitMemory();
  // At its defaults the subject shows, so that what follows does test it. On the sanitizers'
  // smaller frame some effects are too small to show.
  const Bitmap without = RenderDescription(GetParam().without, kFrame);
  RealHost host;
  host.Describe(GetParam().scene);
  if (!kSanitized) {
    EXPECT_GT(DifferingShare(host.Render(kFrame), without), 0.01);
  }
  EXPECT_GT(SweepAll(host, *host.NodeNamed("Subject").GetObjectRef()), 0);
}

// The settings that the filter keeps among the scene's tracks, apart from the helpers' blocks.
TEST(WildClusterFilterSettings, EveryNumberGivesAPictureOrAnError) {
  LimitMemory();
  RealHost host;
  host.Describe(Scene(R"({"name": "Cloud", "class": "Emberveil", "parent": "Sparks",
      "params": {"Use for VideoPost": true, "Use for Atmospheric": false}})",
                      R"([{"class": "Emberveil"}])"));
  auto& filter = dynamic_cast<host::ImageFilter&>(*host.core.GetScene().Filters().GetReference(0));
  const ITrackViewNode* node = filter.Max().GetTrackViewRootNode()->GetNode(filter.ClassID());
  ASSERT_TRUE(node);
  EXPECT_GT(SweepAll(host, *node->GetController(filter.ClassID())), 0);
}

INSTANTIATE_TEST_SUITE_P(, WildValues, testing::ValuesIn(kSubjects),
                         [](const auto& info) { return std::string(info.param.name); });

// A scene file holds the lens filter's settings as they lie in memory, so any field may hold any
// number; every stage is on, with a helper of each class to work on.
TEST(WildLensFilterSettings, EveryFieldGivesAPictureOrAnError) {
  LimitMemory();
  RealHost host;
  host.Describe(Scene(R"({"name": "Flare", "class": "Lensflare", "parent": "Lamp"},
      {"name": "High", "class": "HighLight", "channels": {"object": 3}},
      {"name": "Focus", "class": "Distance Blur", "parent": "Crate"},
      {"name": "Halo", "class": "Glow", "parent": "Crate", "channels": {"object": 3}},
      {"name": "Edges", "class": "EdgesGlow", "parent": "Crate", "channels": {"material": 2}},
      {"name": "Blur", "class": "MotionBlur", "parent": "Crate", "channels": {"object": 3}},
      {"name": "Auto Glow", "class": "AutoGlow"}, {"name": "Auto Flare", "class": "AutoFlare"},
      {"name": "Auto High", "class": "AutoHighLight"})",
                      R"([{"class": "NVKLensIMF", "config": {"viewName": "Focus",
      "distanceBlurScope": 1, "autoGlowScope": 1, "autoFlareScope": 1, "autoHighlightScope": 1,
      "autoGlowUseColor": 1, "autoGlowColorVariation": 40}}])"));
  auto& filter = dynamic_cast<host::ImageFilter&>(*host.core.GetScene().Filters().GetReference(0));
  ASSERT_EQ(filter.EvaluateConfigure(), sizeof(glintfx::FilterConfig));
  glintfx::FilterConfig original;
  ASSERT_TRUE(filter.SaveConfigure(&original));

  const auto sweep = [&](std::string_view name, auto member, const auto& values) {
    for (const auto value : values) {
      SCOPED_TRACE(std::string(name) + " = " + std::to_string(value));
      glintfx::FilterConfig config = original;
      config.*member = static_cast<std::remove_reference_t<decltype(config.*member)>>(value);
      if (!filter.LoadConfigure(&config)) continue;
      ExpectPictureOrError(host);
      if (testing::Test::HasFatalFailure()) return;
    }
  };
  for (const glintfx::ConfigField& field : glintfx::kConfigFields) {
    std::visit(
        [&](const auto& kind) {
          using Kind = std::decay_t<decltype(kind)>;
          if constexpr (std::is_same_v<Kind, glintfx::FloatField>) {
            sweep(field.name, kind.member, kFloats);
          } else if constexpr (!std::is_same_v<Kind, glintfx::ViewNameField>) {
            sweep(field.name, kind.member, kInts);
          }
        },
        field.kind);
    if (testing::Test::HasFatalFailure()) return;
  }
  ASSERT_TRUE(filter.LoadConfigure(&original));
}

}  // namespace
}  // namespace test
