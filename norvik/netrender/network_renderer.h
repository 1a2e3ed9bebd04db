// The renderer wrapper that runs the filters registered with the filter parameter manager after
// each frame. The main window's hook puts it around the renderers for the length of a render
// command; a render server puts it in place when a scene file has been opened.
#pragma once

#include <memory>

#include "host/sdk/interface.h"
#include "host/sdk/module.h"
#include "norvik/netrender/filter_parameter_manager.h"
#include "norvik/netrender/renderer_wrapper.h"

namespace norvik {

inline constexpr ClassInfo kNetworkRendererClass{
    "NVK Network Renderer", kRendererSuperClass, {0x254440a7, 0x69b56f17}, "", false};

class NORVIK_API NetworkRenderer final : public RendererWrapper {
 public:
  NetworkRenderer() : NetworkRenderer(nullptr) {}
  explicit NetworkRenderer(Renderer* renderer) { Wrap(renderer); }

  Class_ID ClassID() const override { return kNetworkRendererClass.id; }

 private:
  std::string OwnName() const override { return kNetworkRendererClass.name; }
  RendererWrapper* MakeAround(Renderer* renderer) const override {
    return new NetworkRenderer(renderer);
  }

  void MakeFilters() override { manager_.MakeInstances(); }
  void DeleteFilters() override { manager_.DeleteInstances(); }
  unsigned ChannelsRequired() const override { return manager_.ChannelsRequired(); }
  void SetSource(Bitmap* source) override { manager_.SetSource(source); }
  bool RunFilters(TimeValue t, RendProgressCallback* progress) override {
    return manager_.RenderAll(t, progress);
  }
  void ResetFilters() override { manager_.ResetValues(); }
  void AddPages(IRendParams& dialog) override { manager_.AddRollups(dialog); }
  void AcceptPages() override { manager_.AcceptValues(); }
  void DeletePages(IRendParams& dialog) override {
    manager_.DeleteRollups(dialog);
    manager_.DeleteInstances();
  }

  FilterParameterManager& manager_ = GetFilterParameterManager();
};

// For the hook of the main window: a new wrapper, or null where there is nothing to do because no
// filter is registered or the chain holds one already.
NORVIK_API Renderer* WrapForRegisteredFilters(Renderer* renderer);

// On a render server, wraps the current renderer each time a scene file has been opened.
class NORVIK_API ServerRendererInstaller final : private NotificationCallback {
 public:
  ServerRendererInstaller();
  ServerRendererInstaller(const ServerRendererInstaller&) = delete;
  ServerRendererInstaller& operator=(const ServerRendererInstaller&) = delete;
  ~ServerRendererInstaller() override;

 private:
  void Notify(Notification what) override;
};

}  // namespace norvik
