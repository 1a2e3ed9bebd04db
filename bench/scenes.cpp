/*
 * Loads a scene into a host, renders one frame of it and reports the time of each step and the
 * memory that the render added. A trial from StepOf opens a fresh scene at each call, applies the
 * edit, renders and picks out one step, so neither loading nor editing enters the figure.
 * CostMeter gathers the costs through its callbacks while host::RenderFrames runs.
 */
#include "bench/scenes.h"

#include "backlot/description/classes.h"
#include "backlot/description/plugin_params.h"
#include "backlot/modules.h"
#include "backlot/open_scene.h"
#include "bench/heap.h"
#include "desktop/system.h"
#include "host/render/render_job.h"

namespace bench {
namespace {

constexpr int kFrame = 5;
constexpr double kMiB = 1 << 20;

std::size_t BytesOf(const host::Bitmap& picture) {
  const auto bytes = [](const auto&... planes) { return (std::span(planes).size_bytes() + ...); };
  const host::GBuffer& g = picture.Channels();
  return bytes(picture.Pixels(), g.z, g.mtlID, g.nodeID, g.normal, g.realPixel, g.coverage,
               g.background, g.renderID);
}

class CostMeter : public host::RenderObserver {
 public:
  explicit CostMeter(double (*clock)()) : clock_(clock) {}

  void StepBegan(const std::string&) override { start_ = clock_(); }
  void StepFinished(const std::string& title, double) override {
    // Adds up, so a title that comes twice in the frame, with 2 and 3 ms, costs 5.
    cost.milliseconds[title] += clock_() - start_;
  }
  void FrameFinished(int, const host::Bitmap& picture) override {
    // The peak becomes a double before the subtractions, which could wrap around in std::size_t.
    cost.addedMiB = (static_cast<double>(HeapPeak()) - heldBefore_ - BytesOf(picture)) / kMiB;
  }

  FrameCost cost;

 private:
  double (*clock_)();
  double start_ = 0;
  // Taken as the meter is made, so the meter must come after the scene is loaded and right before
  // the render.
  std::size_t heldBefore_ = ResetHeapPeak();
};

}  // namespace

double FrameCost::Step(const std::string& title) const {
  if (!milliseconds.contains(title)) throw host::Error("the step \"" + title + "\" did not run");
  return milliseconds.at(title);
}

LoadedScene::LoadedScene(const std::string& name) {
  backlot::LoadModules(core);
  backlot::OpenScene(core, SCENE_DIR "/" + name + ".json");
}

host::Object& LoadedScene::ObjectOf(const std::string& node) const {
  const host::INode* found = core.GetINodeByName(node);
  if (!found) throw host::Error("no node is named " + node);
  return *found->GetObjectRef();
}

void LoadedScene::SetParams(const std::string& node, const std::string& json) {
  backlot::ReadParams(ObjectOf(node), backlot::Entry(backlot::ParseJson(json)));
}

void LoadedScene::RemoveEffects() {
  host::Scene& scene = core.GetScene();
  for (host::Node* node : scene.Root().Descendants()) {
    if (!backlot::IsHostObject(*node->GetObjectRef())) core.DeleteNode(*node);
  }
  // From the last to the first, so that a deletion cannot shift an entry that is still to be
  // looked at.
  for (int i = core.NumAtmospheric(); i-- > 0;) {
    if (!backlot::IsHostObject(*core.GetAtmospheric(i))) core.DeleteAtmosphere(i);
  }
  while (!scene.Filters().Items().empty()) scene.Filters().Remove(0);
}

FrameCost LoadedScene::Render(int threads) {
  desktop::SetProcessorCount(threads);
  // Processor time adds up over the threads: four that are busy for 10 ms would count as 40.
  CostMeter meter(threads > 1 ? WallNow : Now);
  host::RenderFrames(core, {kFrame, kFrame}, meter);
  return meter.cost;
}

Trial StepOf(std::string scene, std::string step, std::function<void(LoadedScene&)> edit) {
  return [=] {
    LoadedScene loaded(scene);
    // The default edit is an empty function, and calling that would throw.
    if (edit) edit(loaded);
    return loaded.Render().Step(step);
  };
}

}  // namespace bench
