// Keeps an object in its rendering state, from RenderBegin to RenderEnd. One that is rendering
// already is left alone: ending it would take its state from the filters that run later.
#pragma once

#include "common/namespace.h"
#include "host/sdk/reference.h"

namespace common {

class RenderScope {
 public:
  RenderScope(Animatable& target, TimeValue t)
      : begun_(target.TestFlag(kFlagRendering) ? nullptr : &target), time_(t) {
    if (begun_) begun_->RenderBegin(t);
  }
  RenderScope(const RenderScope&) = delete;
  RenderScope& operator=(const RenderScope&) = delete;
  ~RenderScope() {
    if (begun_) begun_->RenderEnd(time_);
  }

 private:
  Animatable* begun_;
  TimeValue time_;
};

}  // namespace common
