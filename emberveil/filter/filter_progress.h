// Where the filter reports how far it is and learns of an abort: a renderer's callback when it runs
// as part of a render, else the Video Post window.
#pragma once

#include "desktop/types.h"
#include "emberveil/namespace.h"
#include "host/sdk/renderer.h"

namespace emberveil {

class FilterProgress {
 public:
  FilterProgress(const Bitmap& bitmap, desktop::WindowHandle window, RendProgressCallback* callback)
      : bitmap_(bitmap), window_(window), callback_(callback) {}

  void Announce() const;
  // Also shows the rows so far now and then. False asks to stop.
  bool RowDone(int row, int parity);

 private:
  bool Report(int row, int lastRow) const;

  const Bitmap& bitmap_;
  desktop::WindowHandle window_;
  RendProgressCallback* callback_;
  int refreshedRow_ = 0;
};

}  // namespace emberveil
