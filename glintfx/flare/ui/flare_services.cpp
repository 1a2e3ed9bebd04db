/*
 * Hands out the installed services, or a static object that does nothing, by reference; none
 * should be kept across SetFlareServices.
 */
#include "glintfx/flare/ui/flare_services.h"

namespace glintfx {
namespace {

std::shared_ptr<FlareServices> current;

}  // namespace

void SetFlareServices(std::shared_ptr<FlareServices> services) { current = std::move(services); }

FlareServices& Services() {
  static FlareServices none;
  return current ? *current : none;
}

}  // namespace glintfx
