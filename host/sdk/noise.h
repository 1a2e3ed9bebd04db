// The host's noise and its random numbers.
#pragma once

#include <cstdint>

#include "host/sdk/math.h"

namespace host {

// Smooth gradient noise in four dimensions, within [-1, 1] and finite for every input.
float noise4(Point3 p, float time);

// A fixed permutation of 0 to 255, looked up by the low byte.
int Perm(int index);

// One sequence for the whole process, with results from 0 to kRandMax.
inline constexpr int kRandMax = 32767;
void srand(std::uint32_t seed);
int rand();

}  // namespace host
