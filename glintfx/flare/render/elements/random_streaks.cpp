/*
 * Draws a fan of streaks through the source. StreakFan::Read casts the random numbers for a flare,
 * RandomStreaks maps them to the ranges of one source, and Shade adds each streak to the density
 * and brightness of a run.
 */
#include "glintfx/flare/render/elements/random_streaks.h"

#include "norvik/base/random.h"

namespace glintfx {

using Param = RandomStreaksParam;

StreakFan StreakFan::Read(const BlockReader& block) {
  const int count = std::min(block.Int(Param::Count), kMostStreaks);
  if (count <= 0) return {};
  // The remainder may be negative, and adding count makes it positive: for 5 streaks a cycle of -2
  // becomes 3, so the first dice go to place 3.
  const int cycle = block.Int(Param::Cycle) % count + count;

  // A die is cast also for what does not vary, so that a switch changes only its own quantity.
  norvik::FlareRandom random(block.Float(Param::RandomSeed));
  // The initialisers below run in the order written, so reordering them would hand the dice to
  // other quantities. A fixed quantity gets 1, the high end of its range.
  const auto cast = [&](Param varies) {
    const float value = random.Rand();
    return block.Bool(varies) ? value : 1;
  };

  StreakFan fan{std::vector<Streak>(count)};
  for (int i = 0; i < count; ++i) {
    const int place = (i + cycle) % count;
    // Half a turn is enough because each streak runs to both sides of the source: 4 streaks lie at
    // 0, 45, 90 and 135 degrees.
    fan.streaks[place] = {.heading = Heading::FromDegrees(180.f * static_cast<float>(place) /
                                                          static_cast<float>(count)),
                          .length = cast(Param::RandomRadius),
                          .density = cast(Param::RandomDensity),
                          .brightness = cast(Param::RandomBrightness),
                          .width = cast(Param::RandomWidth)};
  }
  return fan;
}

RandomStreaks::RandomStreaks(const BlockReader& block, const SourceScale& source,
                             std::shared_ptr<const StreakFan> fan)
    : fan_(std::move(fan)) {
  const float strength = source.Strength<Param>(block) * source.color.v;
  // These widths are set in hundredths of the flare size.
  const auto width = [&](Param id) { return source.BlurredWidth(0.1f * block.Float(id)); };

  rotation_ = Heading::FromDegrees(
      source.Turned(block.Float(Param::Angle), block.Float(Param::ZoomRotate)));
  length_ = {block.Float(Param::MinRadius), block.Float(Param::MaxRadius)};
  density_ = {block.Float(Param::MinDensity) * strength, block.Float(Param::MaxDensity) * strength};
  // The least brightness does not fade with the rest.
  brightness_ = {block.Float(Param::MinBrightness), block.Float(Param::MaxBrightness) * strength};
  width_ = {width(Param::MinWidth), width(Param::MaxWidth)};
  // An empty fan leaves the reach at 0.
  for (const auto& streak : fan_->streaks) reach_ = std::max(reach_, length_.At(streak.length));
}

void RandomStreaks::Shade(SampleRun& run) const {
  if (run.Within(reach_).Empty()) return;
  for (const StreakFan::Streak& streak : fan_->streaks) {
    const float length = length_.At(streak.length), width = width_.At(streak.width);
    // This skips streaks without extent before length and width become divisors.
    if (!(length > 0 && width > 0)) continue;
    // The fan is shared, so the source's own rotation is applied here and not stored in it.
    const Heading heading = streak.heading.TurnedBy(rotation_);
    const float density = density_.At(streak.density);
    const float brightness = brightness_.At(streak.brightness);
    const Span span = Intersection(run.Beside(heading, width), run.Within(length));
    ForEachPixel(span, [=, &run, dy = run.dy](int i) {
      // The fall is squared across the streak and linear along it: half way out in both gives 0.25
      // * 0.5 = 0.125.
      const float near = common::AtLeast(1 - std::abs(heading.Across(run.dx[i], dy)) / width, 0);
      const float amount = common::AtLeast(1 - run.r[i] / length, 0) * near * near;
      run.density[i] += density * amount;
      run.brightness[i] += brightness * amount;
    });
  }
}

}  // namespace glintfx
