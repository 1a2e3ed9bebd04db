// Keeps an object in its rendering state, from RenderBegin to RenderEnd.
#pragma once

#include "common/namespace.h"
#include "host/sdk/reference.h"

namespace common {

class RenderScope {
 public:
  RenderScope(Animatable& target, TimeValue t) : target_(target), time_(t) {
    target.RenderBegin(t);
  }
  RenderScope(const RenderScope&) = delete;
  RenderScope& operator=(const RenderScope&) = delete;
  ~RenderScope() { target_.RenderEnd(time_); }

 private:
  Animatable& target_;
  TimeValue time_;
};

}  // namespace common
