// Renders frames of the open scene: through the Video Post queue, or through the ordinary render
// command, which the plug-ins wrap.
#pragma once

#include <functional>
#include <string>

#include "host/core/core.h"
#include "host/sdk/bitmap.h"

namespace host {

// Whoever waits for a render.
class RenderObserver {
 public:
  virtual ~RenderObserver() = default;

  // A step is "Scene" for the renderer, and a filter's own text for each of its stages.
  virtual void StepBegan(const std::string& /*title*/) {}
  virtual void StepFinished(const std::string& /*title*/, double /*milliseconds*/) {}
  // False aborts the render.
  virtual bool Progress(int /*done*/, int /*total*/) { return true; }
  // A part of the picture in the making has changed.
  virtual void Refresh(const Bitmap&, const desktop::Rect&) {}
  virtual void FrameFinished(int frame, const Bitmap& picture) = 0;
};

// Both ends are included.
struct FrameRange {
  static constexpr int kMaxFrame = 1'000'000;  // Either way from 0.

  int first = 0, last = 0;
};

enum class RenderOutcome { Done, Aborted };

// Throws an Error when the scene has no camera, a frame fails or memory runs out, and passes on
// what FrameFinished throws. The render is closed in every case.
RenderOutcome RenderFrames(Core& core, FrameRange frames, RenderObserver& observer);

}  // namespace host
