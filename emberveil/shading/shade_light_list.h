// The lights that may illuminate one particle system or be shadowed by it: the scene's, as the
// renderer prepared them for this frame, or two default lights when the scene has none.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "emberveil/namespace.h"
#include "host/sdk/light.h"

namespace emberveil {

class ShadeLightList {
 public:
  // What the light's exclusion list says about the particle system.
  struct Item {
    ObjLightDesc* light;
    bool illuminates = true;
    bool isShadowed = true;
  };

  ShadeLightList(const Matrix3& worldToCam, const INode& systemNode);

  // The lists of one frame all have the same lights in the same order.
  std::span<const Item> Items() const { return items_; }

 private:
  std::vector<Item> items_;
  std::vector<std::unique_ptr<ObjLightDesc>> defaultLights_;
};

}  // namespace emberveil
