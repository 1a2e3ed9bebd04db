/*
 * Shades rays whose strength is octave noise read by direction from the source. Each
 * InterferenceStreaks announces its pixels to the shared RayNoise when it is built, and that may
 * make a table. Shade then samples the noise from the table or directly, optionally bends it
 * through an exponential, and fades it linearly to the radius. Expect changes the shared object,
 * while Sample only reads it.
 */
#include "glintfx/flare/render/elements/interference_streaks.h"

#include "host/sdk/noise.h"
#include "norvik/base/noise.h"

namespace glintfx {
namespace {

using Param = InterferenceStreaksParam;

// Entries lie at most 1/512 of a noise cell apart, which keeps the error at the creases of the
// unsigned noise near a thousandth for each octave.
constexpr float kEntriesPerSideAndCount = 1024;
// The table must stay below 524288 entries, so a count of 127 can still have one and a count of
// 128 is evaluated pixel by pixel.
constexpr float kMostEntries = 1 << 19;

}  // namespace

// The phase is the fourth noise coordinate, so it changes the pattern without moving it across the
// other three.
float TurbulenceNoise3D(Point3 p, float phase, float levels) {
  return norvik::SumOctaves(levels, [&](float h) { return std::abs(noise4(p * h, phase)); });
}

RayNoise::RayNoise(const BlockReader& block)
    : count_(block.Float(Param::Count)),
      structure_(block.Float(Param::Structure)),
      detail_(block.Float(Param::Detail)),
      phase_(block.Float(Param::Phase)),
      turn_(Heading::FromDegrees(-block.Float(Param::Angle))) {}

void RayNoise::Expect(float pixels) {
  // With structure the noise depends on r as well, which a table of directions cannot hold. For a
  // count of 7 a side has 7169 entries, so the table is made once more than 28676 pixels are
  // expected.
  if (structure_ != 0 || !table_.empty()) return;
  expected_ += pixels;
  const float perSide = std::ceil(std::abs(count_) * kEntriesPerSideAndCount) + 1;
  if (!(4 * perSide < std::min(expected_, kMostEntries))) return;

  // Two entries repeat the first ones, so that a look-up never wraps.
  entriesPerSide_ = perSide;
  table_.resize(4 * static_cast<std::size_t>(perSide) + 2);
  for (std::size_t i = 0; i < table_.size(); ++i) {
    // Places 0, 1, 2 and 3 are the corners (1, 0), (0, 1), (-1, 0) and (0, -1). LookUp must count
    // them in the same order.
    const float place = std::fmod(static_cast<float>(i) / perSide, 4.f);
    const float x = std::abs(place - 2) - 1, y = 1 - std::abs(x);
    table_[i] = Evaluate({x, place < 2 ? y : -y}, 0);
  }
}

void RayNoise::Sample(const SampleRun& run, Span span, SampleRun::Plane& noise) const {
  if (!table_.empty()) return LookUp(run, span, noise);
  for (int i = span.begin; i < span.end; ++i) noise[i] = Evaluate({run.dx[i], run.dy}, run.r[i]);
}

float RayNoise::Evaluate(Point2 direction, float r) const {
  const auto [x, y] = direction;
  const float length = std::sqrt(x * x + y * y);
  // A zero direction gets scale 0 and reads the noise at the origin instead of dividing by 0.
  const float scale = length > 0 ? count_ * (1 + structure_ * r) / length : 0;
  return TurbulenceNoise3D({-turn_.Along(x, y) * scale, turn_.Across(x, y) * scale, 0}, phase_,
                           detail_);
}

void RayNoise::LookUp(const SampleRun& run, Span span, SampleRun::Plane& noise) const {
  const float height = std::abs(run.dy), side = run.dy >= 0 ? -1 : 1;
  ForEachPixel(span, [&, height, side, perSide = entriesPerSide_](int i) {
    const float x = common::Clamp(run.dx[i] / (std::abs(run.dx[i]) + height), -1, 1);
    // For an offset of (30, -10), x is 0.75 and side is 1, so the place is 3.75, a quarter side
    // before the start.
    noise[i] = (2 + side * (1 + x)) * perSide;
  });
  ForEachPixel(span, [&noise, table = table_.data()](int i) {
    const int entry = static_cast<int>(noise[i]);
    const float past = noise[i] - static_cast<float>(entry);
    noise[i] = table[entry] + past * (table[entry + 1] - table[entry]);
  });
  // The source's own pixel has no direction.
  if (height != 0) return;
  for (int i = span.begin; i < span.end; ++i)
    if (run.dx[i] == 0) noise[i] = Evaluate({}, 0);
}

InterferenceStreaks::InterferenceStreaks(const BlockReader& block, const SourceScale& source,
                                         const std::shared_ptr<RayNoise>& noise)
    : noise_(noise),
      radius_(block.Float(Param::Radius)),
      blends_(block.Bool(Param::ExpBlendOn)),
      blend_(block.Float(Param::ExpBlend)),
      emission_(
          Emission::Read<Param>(block, source.Strength<Param>(block), block.Bool(Param::ColorOn))) {
  // Lines lie yScale apart, so the disc holds pi pixels² / yScale samples. A reach of 100 pixels
  // at yScale 1 announces about 31416.
  const float pixels = radius_ * source.size;
  noise->Expect(common::AtMost(kPi * pixels * pixels / source.yScale,
                               static_cast<float>(source.view.width * source.view.height)));
}

void InterferenceStreaks::Shade(SampleRun& run) const {
  const Span span = run.Within(radius_);
  SampleRun::Plane noise;
  noise_->Sample(run, span, noise);
  // Noise 0 becomes 1, so with a positive blend the creases of the noise turn into the brightest
  // rays.
  if (blends_)
    ForEachPixel(span, [&, rate = -blend_](int i) { noise[i] = common::FastExp(rate * noise[i]); });
  ForEachPixel(span, [&, emission = emission_, radius = radius_](int i) {
    run.Emit(i, emission, noise[i] * common::AtLeast(radius - run.r[i], 0));
  });
}

}  // namespace glintfx
