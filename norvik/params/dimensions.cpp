#include "norvik/params/dimensions.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace norvik {
namespace {

constexpr float kUnbounded = std::numeric_limits<float>::infinity();

class FixedRangeDimension : public ParamDimension {
 public:
  constexpr FixedRangeDimension(const char* name, float min, float max)
      : name_(name), min_(min), max_(max) {}

  DimType DimensionType() const override { return DimType::Custom; }
  float Convert(float value) const override { return std::clamp(value, min_, max_); }
  float UnConvert(float value) const override { return Convert(value); }
  std::string DimensionName() const override { return name_; }

 private:
  const char* name_;
  float min_, max_;
};

class BoolDimension : public FixedRangeDimension {
 public:
  constexpr BoolDimension() : FixedRangeDimension("nvkBoolDim", -1, 1) {}

  float Convert(float value) const override { return value > 0 ? 1 : -1; }
  float UnConvert(float value) const override { return value > 0 ? 1 : 0; }
};

FixedRangeDimension nonNegative("nvkDefaultDim", 0, kUnbounded);
FixedRangeDimension unit("nvkDefaultDim1", 0, 1);
FixedRangeDimension atMostOne("nvkDefaultDim2", -kUnbounded, 1);
FixedRangeDimension hundred("nvkDefaultDim3", 0, 100);
FixedRangeDimension signedUnit("nvkDefaultDim4", -1, 1);
FixedRangeDimension atLeastOne("nvkDefaultDim5", 1, kUnbounded);
BoolDimension onOff;

}  // namespace

ParamDimension* const nvkDefaultDim = &nonNegative;
ParamDimension* const nvkDefaultDim1 = &unit;
ParamDimension* const nvkDefaultDim2 = &atMostOne;
ParamDimension* const nvkDefaultDim3 = &hundred;
ParamDimension* const nvkDefaultDim4 = &signedUnit;
ParamDimension* const nvkDefaultDim5 = &atLeastOne;
ParamDimension* const nvkBoolDim = &onOff;

ParamDimension* ParamBlockDimensionTable(Dim dim) {
  static ParamDimension* const kTable[] = {
      defaultDim,     stdWorldDim,    stdAngleDim,      stdColorDim,
      stdColor255Dim, stdPercentDim,  stdNormalizedDim, stdSegmentsDim,
      stdTimeDim,     nvkDefaultDim,  nvkBoolDim,       nvkDefaultDim1,
      nvkDefaultDim2, nvkDefaultDim3, nvkDefaultDim4,   nvkDefaultDim5};
  const auto index = static_cast<std::uint32_t>(dim);
  return index < std::size(kTable) ? kTable[index] : defaultDim;
}

}  // namespace norvik
