/*
 * Loads 16-bit PNG files into bitmaps through libpng, reporting failures as exceptions, and
 * measures how far two bitmaps differ, sample by sample.
 */
#include "tests/end_to_end/pictures.h"

#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace test {

host::Bitmap ReadPng(const std::string& path) {
  const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
  if (!file) throw std::runtime_error("cannot open " + path);
  // An error handler must not return to libpng; the throw ends the read, also for the png_error
  // below.
  png_structp png = png_create_read_struct(
      PNG_LIBPNG_VER_STRING, nullptr,
      [](png_structp, png_const_charp reason) { throw std::runtime_error(reason); }, nullptr);
  png_infop info = png_create_info_struct(png);
  png_init_io(png, file.get());
  png_read_info(png, info);
  if (png_get_bit_depth(png, info) != 16) png_error(png, "not a 16-bit picture");
  png_set_swap(png);
  // RGB rows gain an opaque alpha, growing from 6 to 8 bytes a pixel to fill the bitmap's four
  // samples.
  png_set_filler(png, 0xFFFF, PNG_FILLER_AFTER);

  host::Bitmap picture(png_get_image_width(png, info), png_get_image_height(png, info));
  for (int y = 0; y < picture.Height(); ++y) {
    png_read_row(png, reinterpret_cast<png_bytep>(&picture.Pixels()[y * picture.Width()]), nullptr);
  }
  png_destroy_read_struct(&png, &info, nullptr);
  return picture;
}

host::BMM_Color_64 PixelAt(const host::Bitmap& picture, int x, int y) {
  host::BMM_Color_64 pixel;
  if (!picture.GetPixels(x, y, {&pixel, 1})) throw std::out_of_range("not in the picture");
  return pixel;
}

double DifferingShare(const host::Bitmap& a, const host::Bitmap& b, int tolerance) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return 1;
  // The samples widen to int first, so 3 against 5 gives -2 and not a wrapped value.
  const auto differs = [tolerance](int x, int y) { return std::abs(x - y) > tolerance; };
  const auto first = a.Pixels(), second = b.Pixels();
  double count = 0;
  for (std::size_t i = 0; i < first.size(); ++i) {
    const host::BMM_Color_64 p = first[i], q = second[i];
    count += differs(p.r, q.r) + differs(p.g, q.g) + differs(p.b, q.b) + differs(p.a, q.a);
  }
  // One differing channel in a picture of two pixels gives 1 / 8.
  return count / (4 * first.size());
}

}  // namespace test
