// The render's side of a light's update: it makes shadow generators over the world's surfaces.
#pragma once

#include "host/render/world.h"

namespace host {

// The world must outlive the generators.
class WorldRendContext final : public RendContext {
 public:
  explicit WorldRendContext(const World& world) : world_(world) {}

  std::unique_ptr<ShadowBuffer> NewShadowBuffer() const override;
  std::unique_ptr<ShadowQuadTree> NewShadowQuadTree() const override;

 private:
  const World& world_;
};

}  // namespace host
