/*
 * Allocates, addresses and draws bitmaps whose pixels directly follow a 40-byte header in one
 * block. CreateDib settles the row length once, through imageSize; GetDibBWidth derives it back
 * from there, and both the pixel access and DrawDib rely on it.
 */
#include "norvik/controls/dib.h"

#include <cstdlib>
#include <limits>
#include <new>
#include <optional>

#include "desktop/drawing.h"

namespace norvik {
namespace {

static_assert(sizeof(Dib) == 40);

constexpr std::int32_t kPixelsPerMeter = 2834;  // 72 to the inch.
constexpr std::int64_t kMaxImageSize = std::numeric_limits<std::int32_t>::max() - sizeof(Dib);

int BytesPerPixel(const Dib* dib) { return dib->bitCount / 8; }

std::optional<int> OffsetOf(const Dib* dib, int x, int y) {
  if (!desktop::Rect{0, 0, dib->width, dib->height}.Contains({x, y})) return std::nullopt;
  // Rows are stored bottom up: in a bitmap 3 high, y = 0 starts at twice the row length.
  return (dib->height - 1 - y) * GetDibBWidth(dib) + x * BytesPerPixel(dib);
}

}  // namespace

Dib* CreateDib(int width, int height, int bitCount) {
  if ((bitCount != 24 && bitCount != 32) || width <= 0 || height <= 0) return nullptr;
  // Rows are padded to a multiple of 4 bytes: 5 pixels of 24 bits are 15 bytes, stored as 16.
  const std::int64_t stride = (std::int64_t{width} * (bitCount / 8) + 3) / 4 * 4;
  // Dividing the limit avoids a product that could overflow. Header and pixels together then fit a
  // signed 32-bit size, as do the offsets of OffsetOf.
  if (stride > kMaxImageSize / height) return nullptr;

  const auto imageSize = static_cast<std::uint32_t>(stride * height);
  void* block = std::calloc(sizeof(Dib) + imageSize, 1);
  if (!block) return nullptr;
  return new (block) Dib{.size = sizeof(Dib),
                         .width = width,
                         .height = height,
                         .planes = 1,
                         .bitCount = static_cast<std::uint16_t>(bitCount),
                         .imageSize = imageSize,
                         .xPixelsPerMeter = kPixelsPerMeter,
                         .yPixelsPerMeter = kPixelsPerMeter};
}

// The block comes from calloc and Dib has nothing to destroy, so free alone ends it.
void DeleteDib(Dib* dib) { std::free(dib); }

void SetDibColor(Dib* dib, int x, int y, desktop::ColorRef color) {
  const std::optional<int> offset = OffsetOf(dib, x, y);
  if (!offset) return;
  std::uint8_t* pixel = GetDibBitsAddr(dib) + *offset;
  pixel[0] = desktop::BlueOf(color);
  pixel[1] = desktop::GreenOf(color);
  pixel[2] = desktop::RedOf(color);
}

desktop::ColorRef GetDibColor(const Dib* dib, int x, int y) {
  const std::optional<int> offset = OffsetOf(dib, x, y);
  if (!offset) return desktop::colors::kBlack;
  const std::uint8_t* pixel = GetDibBitsAddr(dib) + *offset;
  return desktop::Rgb(pixel[2], pixel[1], pixel[0]);
}

void DrawDib(desktop::DeviceContext& dc, const Dib* dib, int x, int y) {
  dc.DrawDib({.bytes = {GetDibBitsAddr(dib), dib->imageSize},
              .size = {dib->width, dib->height},
              .stride = GetDibBWidth(dib),
              .bytesPerPixel = BytesPerPixel(dib)},
             x, y);
}

}  // namespace norvik
