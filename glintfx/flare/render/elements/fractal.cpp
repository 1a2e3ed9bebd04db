#include "glintfx/flare/render/elements/fractal.h"

#include <array>

#include "norvik/base/noise.h"

namespace glintfx {
namespace {

using Param = FractalParam;

constexpr float kSmallestScale = 1e-4f;
// Where the cloud is thinner than this it is not drawn.
constexpr float kThinnest = 1e-4f;

}  // namespace

FlareFractal::FlareFractal(const BlockReader& block, const SourceScale& source)
    : type_(block.Choice<FractalType>(Param::Type)),
      peakBlend_(block.Float(Param::PeakBlend)),
      detail_(block.Float(Param::Detail)),
      phase_(block.Float(Param::Phase)),
      drift_(block.Float(Param::Drift)),
      turn_(Heading::FromDegrees(-block.Float(Param::Angle))),
      radius_(block.Float(Param::Radius)),
      emission_(Emission::Read<Param>(block, block.Float(Param::Intensity) / source.blurDivisor,
                                      block.Bool(Param::ColorOn))) {
  const float scale = block.Float(Param::Scale);
  const float frequency = 10 / (scale > 0 ? scale : kSmallestScale);
  if (block.Bool(Param::PositionStaticOn)) {
    // The pattern is fixed to the picture, at four times the frequency across its width.
    const float across = 4 * frequency, perPixel = across / static_cast<float>(source.view.width);
    toNoise_ = {perPixel, perPixel / source.stretch};
    shift_ = {source.center.x * toNoise_.x - across / 2, source.center.y * toNoise_.y - across / 2};
  } else {
    toNoise_ = {frequency / source.size, frequency / source.size};
  }

  // A positive blend draws the cloud toward the source, a negative one into a ring half way out.
  const float blend = block.Float(Param::ExpBlend);
  thinning_ = (1 - common::FastExp(std::abs(blend))) * (blend > 0 ? 0.25f : 1);
  densest_ = blend > 0 ? 0 : 0.5f;
}

void FlareFractal::Shade(SampleRun& run) const {
  const Span span = run.Within(radius_);
  if (span.Empty()) return;
  SampleRun::Plane pattern;
  SamplePattern(run, span, pattern);
  ForEachPixel(span, [&, *this](int i) {
    const float q = common::AtMost(run.r[i] / radius_, 1), off = q - densest_;
    const float cloud = common::FastExp(thinning_ * off * off) * (1 - q) * (1 - q);
    const float patterned = pattern[i] * cloud, amount = cloud > kThinnest ? patterned : 0;
    run.Tint(i, emission_, amount);
    run.value[i] = common::AtLeast(run.value[i] + emission_.density * amount, 0);
  });
}

void FlareFractal::SamplePattern(const SampleRun& run, Span span, SampleRun::Plane& pattern) const {
  std::array<Point3, SampleRun::kCapacity> points;
  SampleRun::Plane radius;
  ForEachPixel(span, [&, *this, py = run.dy * toNoise_.y + shift_.y](int i) {
    const float px = run.dx[i] * toNoise_.x + shift_.x;
    points[i] = {drift_ - turn_.Along(px, py), turn_.Across(px, py), 0};
    radius[i] = std::sqrt(px * px + py * py);
  });

  const auto part = [span](auto& all) {
    return std::span(&all[span.begin], span.end - span.begin);
  };
  const auto sharpen = [&](auto peaks) {
    ForEachPixel(span, [&, blend = peakBlend_](int i) { pattern[i] = peaks(pattern[i], blend); });
  };
  using common::FastExp;
  switch (type_) {
    case FractalType::Gaseous:
      norvik::FlareGasousNoise(part(points), -phase_, detail_, part(radius), part(pattern));
      return sharpen([](float n, float blend) { return FastExp((n / 2 - 1) * blend) * n / 2; });
    case FractalType::Electric:
      norvik::ElectricNoise(part(points), phase_, detail_, part(radius), part(pattern));
      return sharpen([](float n, float blend) { return FastExp(-n / 2 * blend); });
    case FractalType::Fire:
      for (int i = span.begin; i < span.end; ++i)
        pattern[i] = norvik::FlareFireNoise3D(points[i], -phase_, detail_);
      return sharpen(
          [](float n, float blend) { return FastExp((2 * std::abs(n) - 1) * blend) * n; });
  }
  std::ranges::fill(part(pattern), 0.f);
}

}  // namespace glintfx
