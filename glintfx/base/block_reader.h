// Typed reads from one host block at one time. Whatever a file left in the block, the answers are
// finite, and a missing block or parameter reads as zero. A dimension does not limit them.
#pragma once

#include <cmath>

#include "glintfx/base/param_rows.h"

namespace glintfx {

class BlockReader {
 public:
  BlockReader(IParamBlock* block, TimeValue t) : block_(block), time_(t) {}

  float Float(ParamId auto id) const {
    const float value = block_ ? block_->GetFloat(Index(id), time_) : 0;
    return std::isfinite(value) ? value : 0;
  }
  int Int(ParamId auto id) const { return block_ ? block_->GetInt(Index(id), time_) : 0; }
  bool Bool(ParamId auto id) const { return Int(id) != 0; }
  host::Color Color(ParamId auto id) const {
    const host::Color value = block_ ? block_->GetColor(Index(id), time_) : kBlack;
    return IsFinite(ToPoint3(value)) ? value : kBlack;
  }
  // The number may name none of the enumerators.
  template <class Enum>
  Enum Choice(ParamId auto id) const {
    return static_cast<Enum>(Int(id));
  }

  TimeValue Time() const { return time_; }

 private:
  IParamBlock* block_;
  TimeValue time_;
};

}  // namespace glintfx
