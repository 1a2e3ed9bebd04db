#include "glintfx/passes/blur/blur_layers.h"

#include <algorithm>
#include <cmath>

#include "common/simd_math.h"

#include "glintfx/passes/picture.h"

namespace glintfx {
namespace {

constexpr float kBlurUnitsPerWidth = 128;

// Far beyond what saturates a whole footprint. A brighter pixel would leave its rounding errors
// along the rest of its rows.
constexpr float kBrightest = 1e6f * kFullChannel;

double FarWeight(int radius) {
  const double diameter = 2 * radius + 1;
  return 1 / (diameter * diameter * diameter);
}

double NearWeight(int radius) { return 1 / (double(radius + 1) * (radius + 1)); }

Rgba Unclamped(RealPixel real, BMM_Color_64 pixel) {
  Rgba color = MakeRgba(real, 0) * kFullChannel + MakeRgba(kBlack, pixel.a);
  where(color != color, color) = 0;
  return NoMoreThan(NoLessThan(color, -kBrightest), kBrightest);
}

}  // namespace

BlurLayers::BlurLayers(const Bitmap& image, const Field& field, const Defocus& defocus,
                       bool unclamped)
    : image_(image),
      field_(field),
      defocus_(defocus),
      unclamped_(unclamped),
      maxRadius_(LimitRadius(image.Width() * defocus.settings.blur / kBlurUnitsPerWidth, image) /
                 field.lineStep),
      farLayer_(Footprint::Disc, image.Width(), field),
      nearLayer_(Footprint::Dome, image.Width(), field),
      source_(image.Width()),
      colors_(image.Width()),
      blurred_(std::size_t(image.Width()) * 4),
      channels_(std::size_t(image.Width()) * 4),
      farScales_(image.Width()),
      nearScales_(image.Width()),
      radii_(image.Width()),
      weighted_(std::size_t(image.Width()) * kValues),
      // A row is read as many rows ahead of its output as a footprint reaches.
      farSlots_(std::clamp(static_cast<int>(maxRadius_) + 2, 1, std::max(field.rows, 1))),
      farRows_(std::size_t(image.Width()) * farSlots_) {}

bool BlurLayers::Blur(int row, std::span<BMM_Color_64> line) {
  const int reach = static_cast<int>(maxRadius_) + 1;
  for (; nextRow_ <= row + reach && nextRow_ < field_.rows; ++nextRow_) {
    if (!SplatRow(nextRow_, row)) return false;
  }
  farLayer_.Take(row);
  nearLayer_.Take(row);
  Combine(line, IsFar(row));
  return true;
}

bool BlurLayers::SplatRow(int row, int outputRow) {
  const int y = field_.Line(row), width = image_.Width();
  if (!image_.GetPixels(0, y, source_)) return false;
  ReadColors(y);

  // The distance from the centre is that of the row being put out, not of the one being read.
  const float offCentre = static_cast<float>(outputRow - field_.rows / 2) * field_.verticalScale;
  const std::span<const float> z = ChannelLine(image_.Channels().z, image_, y);
  const std::span<std::uint8_t> isFar = IsFar(row);
  defocus_.Layers(z, isFar);
  defocus_.Amounts(z, offCentre, radii_);
  for (float& radius : radii_) radius *= maxRadius_;

  for (Span run; run.end < width;) {
    run = {run.end, run.end + 1};
    const int whole = static_cast<int>(radii_[run.begin]);
    while (run.end < width && static_cast<int>(radii_[run.end]) == whole &&
           isFar[run.end] == isFar[run.begin]) {
      ++run.end;
    }
    SplatRun(row, run, whole, isFar[run.begin]);
    SplatRun(row, run, whole + 1, isFar[run.begin]);
  }
  return true;
}

void BlurLayers::ReadColors(int y) {
  const std::span<const RealPixel> real = ChannelLine(image_.Channels().realPixel, image_, y);
  if (unclamped_) {
    std::ranges::transform(real, source_, colors_.begin(), Unclamped);
  } else {
    std::ranges::transform(source_, colors_.begin(), ToRgba);
  }
}

// A pixel is shared between the two whole radii around its own.
void BlurLayers::SplatRun(int row, Span run, int radius, bool far) {
  const std::span<const float> radii = std::span(radii_).subspan(run.begin, run.Length());
  const auto share = [radius](float own) { return 1 - std::abs(double{own} - radius); };
  if (std::ranges::none_of(radii, [&](float own) { return share(own) > 0; })) return;

  const double fullWeight = far ? FarWeight(radius) : NearWeight(radius);
  const Rgba* color = &colors_[run.begin];
  double* out = weighted_.data();
  for (const float own : radii) {
    const double weight = share(own) * fullWeight;
    (ConvertLanes<double>(*color++) * weight).copy_to(out, std::experimental::element_aligned);
    out[4] = weight;
    out += kValues;
  }
  (far ? farLayer_ : nearLayer_).Splat(run.begin, row, radius, {weighted_.data(), out});
}

std::span<std::uint8_t> BlurLayers::IsFar(int row) {
  const std::size_t width = image_.Width();
  return std::span(farRows_).subspan(std::size_t(row % farSlots_) * width, width);
}

void BlurLayers::Combine(std::span<BMM_Color_64> line, std::span<const std::uint8_t> far) {
  const int width = static_cast<int>(line.size());
  // The divisions in a loop of their own are vectorised, and the loop below need not wait for them.
  const double* __restrict farSums = farLayer_.Sums(0), * __restrict nearSums = nearLayer_.Sums(0);
  const std::uint8_t* __restrict isFar = far.data();
  double* __restrict farScales = farScales_.data(), * __restrict nearScales = nearScales_.data();
  for (int x = 0; x < width; ++x) {
    // In the layer that it is not part of, a pixel counts as black of weight 1.
    const double inFar = isFar[x];
    const double farWeight = farSums[x * kValues + 4] + (1 - inFar);
    const double nearWeight = nearSums[x * kValues + 4] + inFar;
    farScales[x] = 1 / (farWeight * nearWeight);
    nearScales[x] = farScales[x] * farWeight;
  }
  for (int x = 0; x < width; ++x) {
    const Lanes<double> blurred = LoadLanes(farSums + x * kValues) * farScales[x] +
                                  LoadLanes(nearSums + x * kValues) * nearScales[x];
    ConvertLanes<float>(blurred).copy_to(&blurred_[std::size_t(x) * 4],
                                         std::experimental::element_aligned);
  }
  // ToPixelScreened for the whole row, in loops over its channels, which are vectorised.
  float* __restrict v = blurred_.data();
  // A colour clamped once, after the slack is added, truncates to the same step as one clamped
  // twice.
  for (int x = 0; x < width; ++x) v[4 * x + 3] = ScreenedAlpha(v[4 * x + 3], line[x].a);
  std::uint16_t* __restrict out = channels_.data();
  for (int i = 0; i < width * 4; ++i) {
    out[i] = static_cast<std::uint16_t>(
        static_cast<int>(common::Clamp(v[i] + kRoundingSlack, 0, kFullChannel)));
  }
  for (int x = 0; x < width; ++x, out += 4) line[x] = {out[0], out[1], out[2], out[3]};
}

}  // namespace glintfx
