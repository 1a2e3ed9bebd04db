// The driver that draws the clusters while the scene renders, one ray segment at a time and on the
// renderer's one thread.
#pragma once

#include <memory>
#include <optional>

#include "emberveil/class_ids.h"
#include "host/sdk/atmospheric.h"

namespace emberveil {

class ClusterScene;

class ClusterAtmos : public Atmospheric {
 public:
  ClusterAtmos();
  ~ClusterAtmos() override;

  Class_ID ClassID() const override { return kClusterAtmosClass.id; }
  std::string GetClassName() const override { return kClusterAtmosClass.name; }
  int RenderBegin(TimeValue t, unsigned flags) override;
  int RenderEnd(TimeValue t) override;
  void Update(TimeValue t, Interval& valid) override;
  void Shade(ShadeContext& sc, Point3 p0, Point3 p1, Color& color, Color& trans,
             bool isBG) override;

 private:
  class View;

  std::unique_ptr<ClusterScene> scene_;
  std::unique_ptr<View> view_;  // Null while there is no particle.
  std::optional<TimeValue> lastUpdate_;
};

}  // namespace emberveil
