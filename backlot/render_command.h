// `backlot render`: from a scene's file to pictures.
#pragma once

#include <optional>
#include <string>

#include "host/render/render_job.h"

namespace backlot {

struct RenderOptions {
  std::string scene;
  std::string output;
  host::FrameRange frames;
  bool numbered = false;  // Each picture's name gets its frame number.
  bool alpha = false;
  int threads = 0;  // 0 for the machine's own count.
  bool server = false;
  std::optional<std::string> sceneFile;
};

// A failure, or Ctrl-C, is an Error that names a file. Frames that were finished by then stay.
void RunRender(const RenderOptions& options);

}  // namespace backlot
