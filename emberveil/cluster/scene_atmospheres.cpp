/*
 * Turns the n-th atmospheric of a class into a position in the scene's whole list, which finding
 * and deleting both go through. A position holds only until the list changes, so each call looks
 * it up anew.
 */
#include "emberveil/cluster/scene_atmospheres.h"

#include <optional>

#include "host/sdk/interface.h"

namespace emberveil {
namespace {

std::optional<int> PositionOf(Class_ID id, int n) {
  const Interface& core = *GetCOREInterface();
  for (int i = 0; i < core.NumAtmospheric(); ++i) {
    const Atmospheric* atmospheric = core.GetAtmospheric(i);
    // The count falls only on a class match: in a list of classes A, B, A, asking for A with n = 1
    // gives position 2.
    if (atmospheric && atmospheric->ClassID() == id && n-- == 0) return i;
  }
  return std::nullopt;
}

}  // namespace

Atmospheric* FindAtmosphereByClass(Class_ID id, int n) {
  const std::optional<int> position = PositionOf(id, n);
  return position ? GetCOREInterface()->GetAtmospheric(*position) : nullptr;
}

bool CreateAtmosphereByClass(Class_ID id) {
  const Ref created(GetCOREInterface()->CreateInstance(kAtmosphericSuperClass, id));
  auto* atmospheric = dynamic_cast<Atmospheric*>(created.get());
  if (atmospheric) GetCOREInterface()->AddAtmosphere(atmospheric);
  return atmospheric != nullptr;
}

bool DeleteAtmosphereByClass(Class_ID id, int n) {
  const std::optional<int> position = PositionOf(id, n);
  if (position) GetCOREInterface()->DeleteAtmosphere(*position);
  return position.has_value();
}

}  // namespace emberveil
