/*
 * Holds edited values to fixed ranges and turns a stored number into the dimension it names. One
 * class clamps alike in both directions, and the on/off dimension derives from it but replaces
 * both conversions. Each range is a single object in this file, which the rest of the library
 * reaches through an exported pointer. The lookup table lists those pointers after the host's
 * dimensions.
 */
#include "norvik/params/dimensions.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace norvik {
namespace {

constexpr float kUnbounded = std::numeric_limits<float>::infinity();

// A range that lets a value through only once it lies at or above its lower end turns a NaN into
// that end; one that only holds values back at its ends lets a NaN through.
enum class NotANumber { ToMin, Kept };

class FixedRangeDimension : public ParamDimension {
 public:
  constexpr FixedRangeDimension(const char* name, float min, float max,
                                NotANumber nan = NotANumber::ToMin)
      : name_(name), min_(min), max_(max), nan_(nan) {}

  DimType DimensionType() const override { return DimType::Custom; }
  float Convert(float value) const override {
    // Tested first because every comparison with a NaN is false, so clamping could not bring it
    // into the range.
    if (std::isnan(value)) return nan_ == NotANumber::ToMin ? min_ : value;
    return std::clamp(value, min_, max_);
  }
  float UnConvert(float value) const override { return Convert(value); }
  std::string DimensionName() const override { return name_; }

 private:
  const char* name_;
  float min_, max_;
  NotANumber nan_;
};

class BoolDimension : public FixedRangeDimension {
 public:
  constexpr BoolDimension() : FixedRangeDimension("nvkBoolDim", -1, 1) {}

  // The ends given to the base play no part here. A shown -1 is stored as 0, and a stored 0 is
  // shown as -1; a NaN counts as off both ways.
  float Convert(float value) const override { return value > 0 ? 1 : -1; }
  float UnConvert(float value) const override { return value > 0 ? 1 : 0; }
};

FixedRangeDimension nonNegative("nvkDefaultDim", 0, kUnbounded);
FixedRangeDimension unit("nvkDefaultDim1", 0, 1, NotANumber::Kept);
FixedRangeDimension atMostOne("nvkDefaultDim2", -kUnbounded, 1, NotANumber::Kept);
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
  // The position is the number in Dim, so entries may not be reordered: 0 is the default, 9 is
  // nvkDefaultDim, 10 nvkBoolDim and 15 nvkDefaultDim5.
  static ParamDimension* const kTable[] = {
      defaultDim,     stdWorldDim,    stdAngleDim,      stdColorDim,
      stdColor255Dim, stdPercentDim,  stdNormalizedDim, stdSegmentsDim,
      stdTimeDim,     nvkDefaultDim,  nvkBoolDim,       nvkDefaultDim1,
      nvkDefaultDim2, nvkDefaultDim3, nvkDefaultDim4,   nvkDefaultDim5};
  // A negative number turns into a large unsigned one, so a single comparison catches both ends.
  const auto index = static_cast<std::uint32_t>(dim);
  return index < std::size(kTable) ? kTable[index] : defaultDim;
}

}  // namespace norvik
