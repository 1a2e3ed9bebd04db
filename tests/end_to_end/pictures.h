// Reading and comparing pictures.
#pragma once

#include <string>

#include "host/sdk/bitmap.h"

namespace test {

// A 16-bit PNG. One without alpha reads as opaque.
host::Bitmap ReadPng(const std::string& path);

host::BMM_Color_64 PixelAt(const host::Bitmap& picture, int x, int y);

// The share of the samples, alpha included, that differ by more than the tolerance: 0 for equal
// pictures, and 1 for pictures of different sizes.
double DifferingShare(const host::Bitmap& a, const host::Bitmap& b, int tolerance = 0);

}  // namespace test
