// The Video Post filter that runs all of the plug-in's post effects.
#pragma once

#include <string>

#include "glintfx/filter/filter_config.h"
#include "glintfx/namespace.h"
#include "host/sdk/image_filter.h"
#include "host/sdk/module.h"

namespace host {
class RendProgressCallback;
}

namespace glintfx {

inline constexpr ClassInfo kLensFilterClass{
    "NVKLensIMF", kFilterSuperClass, {0x0ef853bb, 0x5df96f9e}, "Image_Filter"};

class NVKLensIMF : public ImageFilter {
 public:
  explicit NVKLensIMF(Bitmap* source = nullptr) { source_ = source; }

  FilterConfig config;
  void SetFilterDefaults() { config = {}; }

  Class_ID ClassID() const override { return kLensFilterClass.id; }
  std::string GetClassName() const override { return kLensFilterClass.name; }
  std::string Description() const override { return "Glintwerk"; }
  std::string AuthorName() const override { return "The Glintwerk authors"; }
  std::string CopyrightMessage() const override { return "Copyright the Glintwerk authors"; }
  unsigned Version() const override { return 1; }
  unsigned Capability() const override {
    return kFilterCapMask | kFilterCapControl | kFilterCapFilter;
  }

  void ShowAbout(desktop::WindowHandle parent) override;
  // The set-up dialog; true after OK.
  bool ShowControl(desktop::WindowHandle parent) override;

  unsigned ChannelsRequired() override;
  bool Render(desktop::WindowHandle videoPost) override;
  // From now on progress goes to the sink instead of a window.
  bool RenderWithProgress(RendProgressCallback* sink);

  std::size_t EvaluateConfigure() const override { return sizeof config; }
  bool LoadConfigure(const void* record) override { return record && config.Load(record); }
  bool SaveConfigure(void* record) const override;

  // Adds a helper of this class to a scene that has none. False when that fails.
  bool EnsureHelperInScene(Class_ID id) const;

 private:
  RendProgressCallback* progressSink_ = nullptr;
};

}  // namespace glintfx
