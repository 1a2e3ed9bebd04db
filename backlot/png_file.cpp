#include "backlot/png_file.h"

#include <png.h>

#include <new>
#include <utility>

#include "host/core/error.h"

namespace backlot {
namespace {

// The low bytes of 16-bit samples are mostly noise, so harder work buys next to nothing.
constexpr int kCompressionLevel = 3;

// The library is C, but it is built so that an exception may pass through it.
[[noreturn]] void Throw(png_structp, png_const_charp reason) { throw host::Error(reason); }

void Append(png_structp png, png_bytep data, std::size_t size) {
  auto& file = *static_cast<host::Bytes*>(png_get_io_ptr(png));
  file.insert(file.end(), data, data + size);
}

struct PngWriter {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, Throw, nullptr);
  png_infop info = png_create_info_struct(png);

  ~PngWriter() { png_destroy_write_struct(&png, &info); }
};

}  // namespace

host::Bytes EncodePng(const host::Bitmap& picture, bool withAlpha) {
  host::Bytes file;
  const PngWriter writer;
  const auto [png, info] = std::pair(writer.png, writer.info);
  if (!info) throw std::bad_alloc();

  png_set_write_fn(png, &file, Append, [](png_structp) {});
  png_set_IHDR(png, info, picture.Width(), picture.Height(), 16,
               withAlpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(png, kCompressionLevel);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
  png_write_info(png, info);

  // The rows go in as they lie in memory: little-endian, and with their alpha.
  png_set_swap(png);
  if (!withAlpha) png_set_filler(png, 0, PNG_FILLER_AFTER);
  for (std::size_t at = 0; at < picture.Pixels().size(); at += picture.Width()) {
    png_write_row(png, reinterpret_cast<png_const_bytep>(&picture.Pixels()[at]));
  }
  png_write_end(png, nullptr);
  return file;
}

}  // namespace backlot
