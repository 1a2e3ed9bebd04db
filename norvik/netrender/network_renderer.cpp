/*
 * Puts the filter-running wrapper around a renderer, provided that a filter is registered and no
 * such wrapper is in the chain yet. On a render server, an installer object applies this to the
 * current renderer after a scene file opens.
 */
#include "norvik/netrender/network_renderer.h"

#include <new>

namespace norvik {

Renderer* WrapForRegisteredFilters(Renderer* renderer) try {
  if (GetFilterParameterManager().NumRegisteredFilter() == 0 ||
      FindWrapper(renderer, kNetworkRendererClass.id)) {
    return nullptr;
  }
  return new NetworkRenderer(renderer);
} catch (const std::bad_alloc&) {
  // Running out of memory looks like having nothing to wrap, so Notify leaves the current renderer
  // in place.
  return nullptr;
}

ServerRendererInstaller::ServerRendererInstaller() {
  GetCOREInterface()->RegisterNotification(this);
}

ServerRendererInstaller::~ServerRendererInstaller() {
  GetCOREInterface()->UnRegisterNotification(this);
}

void ServerRendererInstaller::Notify(Notification what) {
  Interface& core = *GetCOREInterface();
  if (what != Notification::FilePostOpen || !core.IsNetServer()) return;
  // The scene's own renderer may be a wrapper saved by a server.
  const Ref<Renderer> wrapper = WrapForRegisteredFilters(core.GetCurrentRenderer());
  if (wrapper) core.AssignCurRenderer(wrapper.get());
}

}  // namespace norvik
