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

// Scene files hold these numbers. 1 to 8 are the host's own dimensions in the order of
// host::DimType, which HostDim names; the library's follow them.
enum class Dim : std::int32_t {
  Default,
  NonNegative = 2 + static_cast<std::int32_t>(DimType::Time),  // nvkDefaultDim
  Bool,                                                        // nvkBoolDim
  Unit,                                                        // nvkDefaultDim1
  AtMostOne,                                                   // nvkDefaultDim2
  Hundred,                                                     // nvkDefaultDim3
  SignedUnit,                                                  // nvkDefaultDim4
  AtLeastOne,                                                  // nvkDefaultDim5
};

constexpr Dim HostDim(DimType type) {
  return static_cast<Dim>(1 + static_cast<std::int32_t>(type));
}
// The numbers are stored: the host's last dimension and the library's first may not move.
static_assert(HostDim(DimType::Time) == static_cast<Dim>(8) &&
              Dim::NonNegative == static_cast<Dim>(9) && Dim::AtLeastOne == static_cast<Dim>(15));

// defaultDim for a number outside the table.
NORVIK_API ParamDimension* ParamBlockDimensionTable(Dim dim);

}  // namespace norvik
