// The clusters that take part in a render, from which a driver gets each frame. It borrows the
// scene's nodes, and keeps their particle systems in render mode while it lives.
#pragma once

#include <memory>
#include <vector>

#include "emberveil/cluster/cluster_helper.h"
#include "emberveil/cluster/render_switches.h"
#include "emberveil/shading/cluster_frame.h"
#include "host/sdk/particles.h"

namespace emberveil {

class ClusterScene {
 public:
  // The driver switch is the parameter by which a helper is used with this driver.
  ClusterScene(const RenderSwitches& switches, ClusterParam driverSwitch, TimeValue t,
               unsigned renderFlags);
  ClusterScene(const ClusterScene&) = delete;
  ClusterScene& operator=(const ClusterScene&) = delete;
  ~ClusterScene();

  // Null when there is no particle. With dropBehindCamera, those whose sphere lies wholly behind
  // the camera's plane do not count and cast no shadows.
  std::unique_ptr<ClusterFrame> MakeFrame(TimeValue t, const Matrix3& worldToCam,
                                          bool dropBehindCamera);

 private:
  struct Source {
    HelperNode helper;
    INode* systemNode;
    SimpleParticle* system;
    float seed;
  };

  static void MakeParticles(const Source& source, const ClusterReader& read,
                            const ClusterEntry& entry, TimeValue t,
                            std::vector<ClusterParticle>& particles);

  ClusterParam driverSwitch_;
  std::vector<Source> sources_;
  // The systems that nobody else had put into render mode, and the time at which they leave it.
  std::vector<Weak<SimpleParticle>> begun_;
  TimeValue time_;
};

}  // namespace emberveil
