/*
 * Adds a noise cloud to the tint and value of a run. The constructor prepares a factor and a shift
 * from pixel offsets to noise coordinates; for each run SamplePattern uses them to fill the
 * pattern, and Shade weights it by distance from the source.
 */
#include "glintfx/flare/render/elements/fractal.h"

#include <array>

namespace glintfx {
namespace {

using Param = FractalParam;

}  // namespace

FlareFractal::FlareFractal(const BlockReader& block, const SourceScale& source)
    : tempest_(block, SmallScale::ReplacedIfNotPositive),
      drift_(block.Float(Param::Drift)),
      turn_(Heading::FromDegrees(-block.Float(Param::Angle))),
      radius_(block.Float(Param::Radius)),
      emission_(Emission::Read<Param>(block, block.Float(Param::Intensity) / source.blurDivisor,
                                      block.Bool(Param::ColorOn))) {
  const float frequency = tempest_.Frequency();
  if (block.Bool(Param::PositionStaticOn)) {
    // The pattern is fixed to the picture, at four times the frequency across its width.
    const float across = 4 * frequency, perPixel = across / static_cast<float>(source.view.width);
    toNoise_ = {perPixel, perPixel / source.stretch};
    // Adding the source's place back cancels the offset from it, so a pixel keeps its noise
    // wherever the source moves. At frequency 1 and width 800 a pixel step is 0.005, and x = 400
    // lands on 2 - 2 = 0.
    shift_ = {source.center.x * toNoise_.x - across / 2, source.center.y * toNoise_.y - across / 2};
  } else {
    toNoise_ = {frequency / source.size, frequency / source.size};
  }
}

void FlareFractal::Shade(SampleRun& run) const {
  const Span span = run.Within(radius_);
  if (span.Empty()) return;
  SampleRun::Plane pattern;
  SamplePattern(run, span, pattern);
  ForEachPixel(span, [&, *this](int i) {
    const float amount = pattern[i] * tempest_.Cloud(common::AtMost(run.r[i] / radius_, 1));
    run.Tint(i, emission_, amount);
    // The floor keeps value from turning negative when density times amount is below 0.
    run.value[i] = common::AtLeast(run.value[i] + emission_.density * amount, 0);
  });
}

void FlareFractal::SamplePattern(const SampleRun& run, Span span, SampleRun::Plane& pattern) const {
  std::array<Point3, SampleRun::kCapacity> points;
  SampleRun::Plane radius;
  ForEachPixel(span, [&, *this, py = run.dy * toNoise_.y + shift_.y](int i) {
    const float px = run.dx[i] * toNoise_.x + shift_.x;
    // Drift is added after the turn, so it runs along the turned axis. The radius below ignores it
    // and is measured from the origin of the noise plane.
    points[i] = {drift_ - turn_.Along(px, py), turn_.Across(px, py), 0};
    radius[i] = std::sqrt(px * px + py * py);
  });

  // Only entries inside the span have been filled, so all three views are cut to it.
  const auto part = [span](auto& all) {
    return std::span(&all[span.begin], span.end - span.begin);
  };
  tempest_.Pattern(part(points), part(radius), part(pattern));
}

}  // namespace glintfx
