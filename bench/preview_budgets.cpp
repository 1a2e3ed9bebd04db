// The flare preview: one redraw of the default flare at the size that its window opens with, from
// reading the flare to the last row in the window's picture.
#include "bench/budget.h"
#include "bench/timing.h"
#include "desktop/drawing.h"
#include "glintfx/flare/model/flare_classes.h"
#include "glintfx/flare/render/preview_engine.h"
#include "glintfx/module.h"
#include "host/core/core.h"

namespace bench {
namespace {

double PreviewRedraw() {
  constexpr int kWidth = 200, kHeight = 180;
  host::Core core;
  core.AddModule("glintfx", glintfx::Exports());
  const host::Ref<glintfx::LensFlareObject> flare = new glintfx::Lensflare;
  desktop::DeviceContext dc(desktop::Size{kWidth, kHeight});
  return Yardsticks([&] {
    return Milliseconds([&] {
      glintfx::FlarePreviewEngine engine(*flare, 0, kWidth, kHeight);
      for (int y = 0; y < kHeight; ++y) dc.SetPixels(0, y, engine.DrawPreviewRow(y));
    });
  });
}

const Budgets kRows = {
    {"flare-preview", AtMost(3, "yardsticks"), PreviewRedraw},
};

}  // namespace
}  // namespace bench
