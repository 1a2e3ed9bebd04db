// A cluster block's values at one time, made safe to compute with. A parameter that the block lacks
// reads as zero, or as a gradient without keys.
#pragma once

#include "emberveil/cluster/bounded.h"
#include "emberveil/cluster/cluster_params.h"
#include "norvik/gradient/gradient.h"
#include "norvik/params/parameter_block.h"

namespace emberveil {

class ClusterReader {
 public:
  ClusterReader(norvik::ParameterBlock& block, TimeValue t) : block_(block), t_(t) {}

  bool Switch(ClusterParam id) const { return block_.Read<int>(id, t_) != 0; }
  float Number(ClusterParam id) const { return Bounded(block_.Read<float>(id, t_)); }
  Color ColorOf(ClusterParam id) const { return Bounded(block_.Read<Color>(id, t_)); }
  // One of the choices that the parameter's limits allow.
  int Choice(ClusterParam id) const {
    const int last = static_cast<int>(norvik::FindRow(kClusterRows, id)->limits.max);
    return std::clamp(block_.Read<int>(id, t_), 0, last);
  }
  norvik::GradientRamp Gradient(ClusterParam id) const {
    const norvik::AColorGradient* gradient = block_.GetAColorGradient(id);
    return gradient ? gradient->Snapshot() : norvik::GradientRamp{};
  }

 private:
  norvik::ParameterBlock& block_;
  TimeValue t_;
};

}  // namespace emberveil
