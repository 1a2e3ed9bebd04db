// A dimension says how a parameter's stored value is shown and edited.
#pragma once

#include <string>

namespace host {

enum class DimType {
  World,
  Angle,
  Color,
  Color255,
  Percent,
  Normalized,
  Segments,
  Time,
  Custom,
  None
};

class ParamDimension {
 public:
  virtual ~ParamDimension() = default;

  virtual DimType DimensionType() const = 0;
  // From the stored value to the shown one, and back.
  virtual float Convert(float value) const = 0;
  virtual float UnConvert(float value) const = 0;
  virtual float GetDimScale() const { return 1; }
  virtual std::string DimensionName() const { return {}; }
};

extern ParamDimension* const defaultDim;
extern ParamDimension* const stdWorldDim;
extern ParamDimension* const stdAngleDim;
extern ParamDimension* const stdColorDim;
extern ParamDimension* const stdColor255Dim;
extern ParamDimension* const stdPercentDim;
extern ParamDimension* const stdNormalizedDim;
extern ParamDimension* const stdSegmentsDim;
extern ParamDimension* const stdTimeDim;

}  // namespace host
