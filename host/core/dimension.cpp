/*
 * Converts parameter values between the stored unit and the one shown to the user. One class does
 * all the work with a single factor: Convert multiplies by it and UnConvert divides by it. The
 * file's private instances are reached through the exported pointers at the end.
 */
#include "host/sdk/dimension.h"

#include "host/sdk/math.h"
#include "host/sdk/time.h"

namespace host {
namespace {

class ScaledDimension : public ParamDimension {
 public:
  // The factor must not be zero, since UnConvert divides by it; 1 shows the stored value
  // unchanged.
  constexpr explicit ScaledDimension(DimType type, float shownPerStored = 1)
      : type_(type), shownPerStored_(shownPerStored) {}

  DimType DimensionType() const override { return type_; }
  float Convert(float value) const override { return value * shownPerStored_; }
  float UnConvert(float value) const override { return value / shownPerStored_; }

 private:
  DimType type_;
  float shownPerStored_;
};

ScaledDimension none(DimType::None);
ScaledDimension world(DimType::World);
// Radians are stored and degrees shown: kPi / 2 becomes 90.
ScaledDimension angle(DimType::Angle, 180 / kPi);
ScaledDimension color(DimType::Color);
ScaledDimension color255(DimType::Color255, 255);
ScaledDimension percent(DimType::Percent, 100);
ScaledDimension normalized(DimType::Normalized);
ScaledDimension segments(DimType::Segments);
// Ticks are stored and frames shown: with 160 ticks to a frame, 320 becomes 2.
ScaledDimension frames(DimType::Time, 1.f / GetTicksPerFrame());

}  // namespace

ParamDimension* const defaultDim = &none;
ParamDimension* const stdWorldDim = &world;
ParamDimension* const stdAngleDim = &angle;
ParamDimension* const stdColorDim = &color;
ParamDimension* const stdColor255Dim = &color255;
ParamDimension* const stdPercentDim = &percent;
ParamDimension* const stdNormalizedDim = &normalized;
ParamDimension* const stdSegmentsDim = &segments;
ParamDimension* const stdTimeDim = &frames;

}  // namespace host
