/*
 * Sets up scenes in a host inside the test's process and renders them to bitmaps. A scene is
 * described or opened first; every render then goes through RenderSequence, where a local observer
 * gathers the frames and step titles.
 */
#include "tests/end_to_end/real_host.h"

#include "backlot/modules.h"
#include "backlot/open_scene.h"
#include "host/core/scene_file.h"
#include "host/render/render_job.h"
#include "tests/support/paths.h"

namespace test {
namespace {

struct Recorder : host::RenderObserver {
  std::vector<std::string> steps;
  std::vector<host::Bitmap> pictures;

  void StepFinished(const std::string& title, double) override { steps.push_back(title); }
  void FrameFinished(int, const host::Bitmap& picture) override {
    pictures.push_back(picture);
    // The copy is kept after the render, so it drops the callback that came along with the
    // picture.
    pictures.back().onRefresh = nullptr;
  }
};

}  // namespace

RealHost::RealHost(host::CoreOptions options) : core(std::move(options)) {
  backlot::LoadModules(core, BuildPath("plugins"));
}

void RealHost::Describe(std::string_view json) { backlot::OpenDescription(core, json); }
void RealHost::Open(const std::string& path) { backlot::OpenScene(core, path); }
void RealHost::Reload() { host::LoadScene(core, host::SaveScene(core)); }

// A sequence of one: frame 5 is the range 5 to 5, and at(0) throws if no picture arrived.
host::Bitmap RealHost::Render(int frame) { return RenderSequence(frame, frame).at(0); }

std::vector<host::Bitmap> RealHost::RenderSequence(int first, int last) {
  Recorder recorder;
  host::RenderFrames(core, {first, last}, recorder);
  // Reached only when the render did not throw; after an error the titles of the render before it
  // remain.
  steps = std::move(recorder.steps);
  return std::move(recorder.pictures);
}

host::Node& RealHost::NodeNamed(const std::string& name) const {
  host::INode* node = core.GetINodeByName(name);
  if (!node) throw host::Error("no node is named " + name);
  return static_cast<host::Node&>(*node);
}

host::Bitmap RenderDescription(std::string_view json, int frame) {
  RealHost host;
  host.Describe(json);
  return host.Render(frame);
}

host::Bitmap RenderFile(const std::string& path, int frame) {
  RealHost host;
  host.Open(path);
  return host.Render(frame);
}

}  // namespace test
