// The dimensions that hold a parameter's editing to a fixed range, and the table through which a
// stored number names a dimension.
#pragma once

#include <cstdint>

#include "host/sdk/dimension.h"
#include "norvik/api.h"

namespace norvik {

NORVIK_API extern ParamDimension* const nvkDefaultDim;   // At least 0.
NORVIK_API extern ParamDimension* const nvkDefaultDim1;  // 0 to 1.
NORVIK_API extern ParamDimension* const nvkDefaultDim2;  // At most 1.
NORVIK_API extern ParamDimension* const nvkDefaultDim3;  // 0 to 100.
NORVIK_API extern ParamDimension* const nvkDefaultDim4;  // -1 to 1.
NORVIK_API extern ParamDimension* const nvkDefaultDim5;  // At least 1.
NORVIK_API extern ParamDimension* const nvkBoolDim;      // Shown as -1 or 1, stored as 0 or 1.

// Scene files hold these numbers.
enum class Dim : std::int32_t {
  Default,
  World,
  Angle,
  Color,
  Color255,
  Percent,
  Normalized,
  Segments,
  Time,
  NonNegative,  // nvkDefaultDim
  Bool,         // nvkBoolDim
  Unit,         // nvkDefaultDim1
  AtMostOne,    // nvkDefaultDim2
  Hundred,      // nvkDefaultDim3
  SignedUnit,   // nvkDefaultDim4
  AtLeastOne,   // nvkDefaultDim5
};

// defaultDim for a number outside the table.
NORVIK_API ParamDimension* ParamBlockDimensionTable(Dim dim);

}  // namespace norvik
