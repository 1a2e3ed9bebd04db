// An image filter that can also run after each frame of an ordinary render, with its settings as a
// rollup of the render dialog.
#pragma once

#include "host/sdk/image_filter.h"
#include "host/sdk/renderer.h"
#include "norvik/api.h"

namespace norvik {

// Stop is a success that skips the filters registered after this one.
enum class FilterResult { Failed = 0, Done = 1, Stop = 2 };

class NORVIK_API NewImageFilter : public ImageFilter {
 public:
  virtual void AddRollup(IRendParams&) {}
  virtual void DeleteRollup(IRendParams&) {}
  // The render dialog was accepted.
  virtual void AcceptValues() {}
  virtual void ResetValues() {}
  // Filters the source. The callback may be null.
  virtual FilterResult RenderFilter(RendProgressCallback* progress) = 0;
};

}  // namespace norvik
