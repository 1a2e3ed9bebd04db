/*
 * Blends one line of summed flare light into the picture's 16-bit pixels, in place. ComposeLine
 * first lets ApplyMask scale the flares if there is a mask. It then takes the plain path over the
 * lit pixels or, when the constructor has made a window, the path that keeps the foreground in
 * front. Both paths dim the picture by the flare's strength before adding light, and a line that
 * cannot be read ends the call before a pixel is written.
 */
#include "glintfx/flare/render/compositor.h"

#include "common/channel.h"
#include "glintfx/passes/rgba.h"

namespace glintfx {
namespace {

constexpr float kFull = 65535;

Color Levels(BMM_Color_64 pixel) {
  return {static_cast<float>(pixel.r), static_cast<float>(pixel.g), static_cast<float>(pixel.b)};
}

BMM_Color_64 Truncate(Color color, float alpha) {
  constexpr auto level = common::TruncatedLevel<std::uint16_t>;
  return {level(color.r), level(color.g), level(color.b), level(alpha)};
}

// The four channels go as one vector, the flare's strength standing in the alpha's place.
inline BMM_Color_64 Over(BMM_Color_64 pixel, Color flare, float luminous) {
  // The brightest channel sets the dimming for all channels, so the picture darkens without a
  // change of hue. At luminous 1 a strength of 1 keeps 1/2 of the pixel, and a strength of 3 keeps
  // 1/4.
  const float strength = Brightest(flare), kept = 1 / (strength * luminous + 1);
  return TruncatedPixel(ToRgba(pixel) * kept + MakeRgba(flare * kFull, strength * kFull));
}

// The object's share is taken out of the pixel, the flare laid over the rest, and the share put
// back.
BMM_Color_64 Behind(BMM_Color_64 pixel, BMM_Color_64 object, Color flare, float luminous) {
  // For an opaque pixel open is 0, so the limit on the back is 0 too and just the object's colour
  // remains. With a cover of 0.25 the back may reach 0.75 of full level.
  const float cover = pixel.a / kFull, open = 1 - cover, strength = Brightest(flare);
  const float kept = 1 / (open * strength * luminous + 1);
  const Color front = Levels(object) * cover;
  const Color back = (Levels(pixel) - front) * kept + flare * (kFull * open);
  const float most = kFull * open;
  return Truncate(
      front + Color{std::min(back.r, most), std::min(back.g, most), std::min(back.b, most)},
      pixel.a * kept + strength * kFull);
}

}  // namespace

Compositor::Compositor(const Bitmap& image, const Field& field, const Options& options)
    : field_(field), options_(options), maskLine_(image.Width()), masked_(image.Width()) {
  if (options.alphaMask) window_.emplace(image, field);
}

bool Compositor::ComposeLine(int row, const ColorRow& flares, std::span<BMM_Color_64> line) {
  if (options_.mask && !ApplyMask(field_.Line(row), flares)) return false;
  const ColorRow& light = options_.mask ? masked_ : flares;
  const Span all{0, light.Width()};
  const float luminous = options_.luminous;

  if (!window_) {
    ForEachPixel(Intersection(light.Lit(), all), [&light, line, luminous](int x) {
      line[x] = Over(line[x], light.Get(x), luminous);
    });
    return true;
  }
  if (!window_->MoveTo(row)) return false;
  // Unlike the path above, this one visits the whole row, unlit pixels included.
  for (int x = all.begin; x < all.end; ++x) {
    line[x] = Behind(line[x], window_->Foreground(x), light.At(x), luminous);
  }
  return true;
}

// The scaled copy replaces the flares in ComposeLine, so a dark mask weakens the dimming of the
// picture along with the light.
bool Compositor::ApplyMask(int y, const ColorRow& flares) {
  if (!options_.mask->Get16Gray(0, y, maskLine_)) return false;
  masked_.Overwrite(Intersection(flares.Lit(), {0, flares.Width()}));
  ForEachPixel(masked_.Lit(),
               [&](int x) { masked_.Set(x, flares.Get(x) * (maskLine_[x] / kFull)); });
  return true;
}

}  // namespace glintfx
