/*
 * Runs the lens filter around ordinary renders, with the settings kept in VRendParams. The filter
 * gets its own copy of that record when it is made. The page in the render dialog edits the
 * filter's copy, and AcceptPages writes it back for the scene to save. The filter can come and go
 * while the page stays open, so the methods test for it before use.
 */
#include "glintfx/filter/network_renderer.h"

#include <functional>
#include <new>
#include <utility>

#include "desktop/dialog.h"
#include "glintfx/filter/settings_page.h"
#include "host/sdk/interface.h"

namespace glintfx {

void LensNetworkRenderer::MakeFilters() {
  if (!filter_) {
    // Without memory for the filter, frames are rendered without its effects.
    try {
      filter_ = new NVKLensIMF;
    } catch (const std::bad_alloc&) {
      return;
    }
  }
  // A filter that already exists is loaded again too, so it drops its own values for the stored
  // ones.
  filter_->LoadConfigure(&settings_.config);
}

void LensNetworkRenderer::SetSource(Bitmap* source) {
  if (filter_) filter_->SetSource(source);
}

bool LensNetworkRenderer::RunFilters(TimeValue t, RendProgressCallback* progress) {
  // Having no filter counts as success; only a filter that ran and failed is reported.
  if (!filter_ || filter_->RenderWithProgress(progress)) return true;
  norvik::ReportFilterFailure(filter_->Description(), t);
  return false;
}

void LensNetworkRenderer::ResetFilters() {
  if (filter_) filter_->SetFilterDefaults();
}

void LensNetworkRenderer::AddPages(IRendParams& dialog) {
  // The page is added once at most, and only while there is a filter to show.
  if (!filter_ || page_ != desktop::kNoWindow) return;
  dialog_ = &dialog;
  page_ = dialog.AddRollupPage(
      SettingsPage(), std::bind_front(&LensNetworkRenderer::PageProc, this), SettingsPage().title);
}

void LensNetworkRenderer::AcceptPages() {
  if (page_ == desktop::kNoWindow) return;
  // A render from the open dialog has closed the filter by now.
  if (!filter_) MakeFilters();
  if (!filter_) return;
  controls_.Apply(page_, *filter_);
  filter_->SaveConfigure(&settings_.config);
}

void LensNetworkRenderer::DeletePages(IRendParams& dialog) {
  if (page_ == desktop::kNoWindow) return;
  // The handle is cleared before the call, so page_ no longer names a page while that page is
  // being torn down.
  dialog.DeleteRollupPage(std::exchange(page_, desktop::kNoWindow));
  dialog_ = nullptr;
}

desktop::LResult LensNetworkRenderer::PageProc(desktop::WindowHandle page, unsigned message,
                                               desktop::WParam wParam, desktop::LParam lParam) {
  // The whole range from mouse move to left button up goes to the dialog that holds the rollup.
  if (message >= desktop::msg::kMouseMove && message <= desktop::msg::kLeftUp) {
    if (dialog_) dialog_->RollupMouseMessage(page, message, wParam, lParam);
    return 0;
  }
  switch (message) {
    case desktop::msg::kInitDialog:
      if (filter_) controls_.Open(page, filter_->config);
      return 1;
    case desktop::msg::kCommand:
      // A render from the open dialog has closed the filter by now.
      if (!filter_) MakeFilters();
      if (filter_) {
        controls_.Command(page, desktop::LowWord(wParam), desktop::HighWord(wParam),
                          filter_->config);
      }
      return 1;
    case desktop::msg::kDestroy:
      controls_.Close();
      return 0;
    default:
      return 0;
  }
}

// The caller owns the new wrapper. Null means either that one is in the chain already or that
// memory ran out.
Renderer* WrapForLensFilter(Renderer* renderer) try {
  return norvik::FindWrapper(renderer, kLensRendererClass.id) ? nullptr
                                                              : new LensNetworkRenderer(renderer);
} catch (const std::bad_alloc&) {
  return nullptr;
}

void InstallLensRenderer() {
  Interface& core = *GetCOREInterface();
  // The Ref holds the wrapper while it is being made the current renderer.
  const Ref<Renderer> wrapper = WrapForLensFilter(core.GetCurrentRenderer());
  if (wrapper) core.AssignCurRenderer(wrapper.get());
}

}  // namespace glintfx
