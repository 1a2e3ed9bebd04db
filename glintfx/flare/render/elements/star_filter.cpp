/*
 * Draws straight two-armed streaks through a source and adds their light to a run of samples. Read
 * turns the stored settings into stars measured in pixels, leaves out those that cannot show, and
 * keeps the largest radius as the reach. Shade lets the stars add to the same run one after
 * another, so streaks that cross sum up.
 */
#include "glintfx/flare/render/elements/star_filter.h"

namespace glintfx {
namespace {

// An arm that is panned away altogether still has a length to divide by.
constexpr float kShortestArm = 1e-6f;

// Panning toward one arm shortens the other.
float ArmLength(float length, float panAway) {
  // A negative panAway leaves the full length. For a length of 40 and a pan of 0.25, Read gets 40
  // forward and 30 backward.
  return std::max(length * (1 - std::max(panAway, 0.f)), kShortestArm);
}

}  // namespace

StarFilter StarFilter::Read(const BlockReader& block, std::span<const BlockReader> stars,
                            const SourceScale& source) {
  using All = StarFilterParam;
  using One = StarParam;
  const float strength = source.Strength<All>(block) * source.color.v;
  const float rotation = source.Turned(block.Float(All::Rotate), block.Float(All::ZoomRotate));
  const float radiusFactor = block.Float(All::RadiusFactor);
  const float widthFactor = block.Float(All::WidthFactor);
  const float blend = block.Float(All::ExpBlend);

  StarFilter filter;
  filter.stars_.reserve(stars.size());
  for (const BlockReader& star : stars) {
    const float width = source.BlurredWidth(star.Float(One::Width) * widthFactor);
    const float length = star.Float(One::Radius) * radiusFactor * source.size;
    // The negated test also drops a width or length that is not a number. Shade divides by the
    // width.
    if (!star.Bool(One::StarOn) || !(width > 0 && length > 0)) continue;
    const float pan = star.Float(One::Pan);
    filter.stars_.push_back(
        {.heading = Heading::FromDegrees(star.Float(One::Angle) + rotation),
         .width = width,
         .forward = ArmLength(length, -pan),
         .backward = ArmLength(length, pan),
         .radius = std::hypot(length, width) / source.size,
         .profile = StreakProfile(star.Float(One::ExpBlend) + blend),
         .emission = Emission::Read<One>(star, star.Float(One::Intensity) * strength,
                                         star.Bool(One::ColorOn))});
    filter.reach_ = std::max(filter.reach_, filter.stars_.back().radius);
  }
  return filter;
}

void StarFilter::Shade(SampleRun& run) const {
  for (const Star& star : stars_) star.Shade(run);
}

void StarFilter::Star::Shade(SampleRun& run) const {
  const Span span = Intersection(run.Beside(heading, width), run.Within(radius));
  ForEachPixel(span, [&run, *this, dy = run.dy](int i) {
    const float along = heading.Along(run.dx[i], dy);
    const float out = std::abs(along) / (along >= 0 ? +forward : +backward);
    const float aside = std::abs(heading.Across(run.dx[i], dy)) / width;
    // The span may hold samples past the streak's end or edge, where these factors turn negative.
    // Without both bounds, two negative ones would multiply into light.
    run.Emit(i, emission, common::AtLeast(1 - out, 0) * common::AtLeast(profile(aside), 0));
  });
}

}  // namespace glintfx
