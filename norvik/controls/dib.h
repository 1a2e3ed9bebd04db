// A device-independent bitmap: one block that holds a header and then the pixels, as blue, green
// and red bytes in rows that start at the bottom.
#pragma once

#include <cstdint>
#include <memory>

#include "desktop/types.h"
#include "norvik/api.h"

namespace norvik {

// The header at the start of the block.
struct Dib {
  std::uint32_t size;
  std::int32_t width, height;
  std::uint16_t planes, bitCount;
  std::uint32_t compression, imageSize;
  std::int32_t xPixelsPerMeter, yPixelsPerMeter;
  std::uint32_t colorsUsed, colorsImportant;
};

// All black. Null for a bit count other than 24 or 32, a size that is not positive or too large,
// and without memory.
NORVIK_API Dib* CreateDib(int width, int height, int bitCount);
NORVIK_API void DeleteDib(Dib* dib);

struct DibDeleter {
  void operator()(Dib* dib) const { DeleteDib(dib); }
};
using OwnedDib = std::unique_ptr<Dib, DibDeleter>;

inline int GetDibInfoHeaderSize(const Dib* dib) { return static_cast<int>(dib->size); }
inline int GetDibWidth(const Dib* dib) { return dib->width; }
inline int GetDibHeight(const Dib* dib) { return dib->height; }
// The bytes from one row to the next.
inline int GetDibBWidth(const Dib* dib) { return static_cast<int>(dib->imageSize) / dib->height; }
inline std::uint8_t* GetDibBitsAddr(Dib* dib) { return reinterpret_cast<std::uint8_t*>(dib + 1); }
inline const std::uint8_t* GetDibBitsAddr(const Dib* dib) {
  return reinterpret_cast<const std::uint8_t*>(dib + 1);
}

// Rows count from the top. A pixel outside is ignored, and reads as black.
NORVIK_API void SetDibColor(Dib* dib, int x, int y, desktop::ColorRef color);
NORVIK_API desktop::ColorRef GetDibColor(const Dib* dib, int x, int y);

// With its top left corner at (x, y).
NORVIK_API void DrawDib(desktop::DeviceContext& dc, const Dib* dib, int x = 0, int y = 0);

}  // namespace norvik
