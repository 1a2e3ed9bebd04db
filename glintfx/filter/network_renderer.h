// The renderer wrapper that runs the lens filter after each frame, with the settings that the scene
// keeps. The main window's hook puts it around the renderers for the length of a render command; a
// render server puts it in place once it has loaded a scene with those settings.
#pragma once

#include "glintfx/filter/lens_filter.h"
#include "glintfx/filter/render_params.h"
#include "glintfx/filter/setup_dialog.h"
#include "norvik/netrender/renderer_wrapper.h"

namespace glintfx {

inline constexpr ClassInfo kLensRendererClass{
    "NVK Network Renderer", kRendererSuperClass, {0x24364ec1, 0x156a4584}, "", false};

class LensNetworkRenderer final : public norvik::RendererWrapper {
 public:
  LensNetworkRenderer() : LensNetworkRenderer(nullptr) {}
  explicit LensNetworkRenderer(Renderer* renderer) { Wrap(renderer); }

  Class_ID ClassID() const override { return kLensRendererClass.id; }

  // Null outside a render and the render dialog.
  NVKLensIMF* Filter() const { return filter_.get(); }

 private:
  std::string OwnName() const override { return kLensRendererClass.name; }
  RendererWrapper* MakeAround(Renderer* renderer) const override {
    return new LensNetworkRenderer(renderer);
  }

  void MakeFilters() override;
  void DeleteFilters() override { filter_ = {}; }
  unsigned ChannelsRequired() const override { return filter_ ? filter_->ChannelsRequired() : 0; }
  void SetSource(Bitmap* source) override;
  bool RunFilters(TimeValue t, RendProgressCallback* progress) override;
  void ResetFilters() override;
  void AddPages(IRendParams& dialog) override;
  void AcceptPages() override;
  void DeletePages(IRendParams& dialog) override;

  desktop::LResult PageProc(desktop::WindowHandle page, unsigned message, desktop::WParam wParam,
                            desktop::LParam lParam);

  VRendParams& settings_ = GetVRendParams();
  Ref<NVKLensIMF> filter_;
  IRendParams* dialog_ = nullptr;
  desktop::WindowHandle page_ = desktop::kNoWindow;
  SetupControls controls_;
};

// For the hook of the main window: a new wrapper, or null when the chain holds one already.
Renderer* WrapForLensFilter(Renderer* renderer);
// Makes a wrapper the current renderer, unless the chain holds one already.
void InstallLensRenderer();

}  // namespace glintfx
