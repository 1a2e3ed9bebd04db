// The limits of one parameter of a ParameterBlock, as the host's editors see them.
#pragma once

#include "host/sdk/dimension.h"
#include "norvik/params/parameter_desc.h"

namespace norvik {

class NORVIK_API ParameterBlockDimension final : public ParamDimension {
 public:
  // Uses the default limits of ParameterLimits, 0 to 1000000, until SetMinMax replaces them.
  ParameterBlockDimension() = default;
  explicit ParameterBlockDimension(ParameterLimits limits) : limits_(limits) {}

  DimType DimensionType() const override { return DimType::Custom; }
  float Convert(float value) const override {
    // With limits 0 and 10, 12 gives 10 and -3 gives 0. A NaN fails both comparisons and passes
    // through unchanged.
    return value < limits_.min ? limits_.min : value > limits_.max ? limits_.max : value;
  }
  // Clamping has no inverse, so the way back clamps as well; a value within the limits survives
  // both directions unchanged.
  float UnConvert(float value) const override { return Convert(value); }
  float GetDimScale() const override { return scale_; }
  std::string DimensionName() const override { return "ParameterBlockDimensionCaster"; }

  ParameterLimits GetMinMax() const { return limits_; }
  void SetMinMax(ParameterLimits limits) { limits_ = limits; }

 private:
  ParameterLimits limits_;
  float scale_ = 1;
};

}  // namespace norvik
