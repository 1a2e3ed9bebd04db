// Measuring a render through the real modules.
#pragma once

#include <map>
#include <string>

#include "bench/timing.h"
#include "host/core/core.h"

namespace bench {

struct FrameCost {
  // By the step's title. A step that did not run is an error.
  double Step(const std::string& title) const;

  std::map<std::string, double> milliseconds;
  // The most that was held at once, beyond the scene, the frame and its G-buffer.
  double addedMiB = 0;
};

// A host with the modules and an open scene. One exists at a time.
class LoadedScene {
 public:
  // A file of bench/scenes, without its extension.
  explicit LoadedScene(const std::string& name);

  // Sets parameters of a node's object, from JSON as under a description's "params".
  void SetParams(const std::string& node, const std::string& json);
  // Leaves the nodes of the host's own classes, and nothing of the plug-ins.
  void RemoveEffects();
  host::Object& ObjectOf(const std::string& node) const;

  // Frame 5. With more than one thread, the times are always by the wall's clock.
  FrameCost Render(int threads = 1);

  host::Core core;
};

// A trial of one step of a scene, after an edit if there is one.
Trial StepOf(std::string scene, std::string step, std::function<void(LoadedScene&)> edit = {});

}  // namespace bench
