/*
 * Turns the settings of one source's reflections into Reflection objects and draws those that
 * cross a given line. The constructor reads the shared values into a Lens, builds each item from
 * its own block and that Lens, and drops items with nothing to show. It keeps the lines of each
 * item and their hull, so Draw can skip reflections that miss the line.
 */
#include "glintfx/flare/render/elements/lens_reflections.h"

#include <optional>

namespace glintfx {
namespace {

using All = LensReflectionsParam;
using One = ReflectionParam;

// What stands in for a divisor that is not above 0.
constexpr float kTiny = 1e-7f;
constexpr float kNarrowestRim = 1e-6f;
// Even without blur, the outline and the change of colour in the rim take this many pixels.
constexpr float kSoftPixels = 3;
// In smaller reflections the lighting moves toward the middle.
constexpr float kFullyLitRadius = 4;
// The mask keeps the three lowest bits, so a type of 9 is read as shape 1.
constexpr int kShapeBits = 7;

// What the reflections of one source have in common.
struct Lens {
  // From the source to the middle of the picture, in pixels.
  Point2 axis;
  EdgeStretch stretch;
  Color sourceColor;
  float strength, pixelsPerRadius, blurPixels, rotation;
  bool switchesByAngle;
  LensLighting lighting;
};

// Gives the xx, xy and yy entries of a symmetric matrix that scales by 1 / factor along the axis
// and by 1 across it. For a level axis and factor 2 that is 0.5, 0, 1. A source in the very middle
// has no axis and gets the default stretch.
EdgeStretch StretchAlong(Point2 axis, float factor) {
  const float length = std::hypot(axis.x, axis.y);
  if (length == 0) return {};
  const float x = axis.x / length, y = axis.y / length, q = 1 / factor;
  return {y * y + q * x * x, (q - 1) * x * y, x * x + q * y * y};
}

LensLighting ReadLighting(const BlockReader& block, const FlareGlow& glow, Point2 offset) {
  const auto nonZero = [](float divisor) { return divisor != 0 ? divisor : 1e-10f; };
  // The factor leads from an even light to the profile of the glow.
  const auto level = [&](float ofGlow) {
    // A light factor of 0 ignores the glow and 1 follows it fully; with a glow level of 3, a
    // factor of 0.5 doubles the intensity.
    return block.Float(All::LightIntensity) * (1 + (ofGlow - 1) * block.Float(All::LightFactor));
  };
  // Only an exact 0 is replaced, so a negative size keeps its sign.
  const float core = nonZero(glow.radius);
  return {.offset = offset,
          .size = nonZero(block.Float(All::LightSizeFactor)),
          .coreRadius = core,
          .drop = core <= 1 ? 1 - (1 - core) * (1 - core) : core,
          .depth = level(glow.depth),
          .rise = level(glow.rise),
          .selfIllumination = block.Float(All::SelfIlluminate)};
}

Lens ReadLens(const BlockReader& block, const SourceScale& source, const FlareGlow& glow) {
  const FlareView& view = source.view;
  const Point2 middle{static_cast<float>(view.width + 1) / 2,
                      source.yScale * static_cast<float>(view.height + 1) / 2};
  const float zoom = block.Float(All::ZoomScale);
  // A zoom of 0 or less leaves the size independent of the projection scale.
  const float scale = block.Float(All::Scale) * (zoom > 0 ? zoom * view.projectionScale : 1);
  Lens lens{
      .axis = middle - source.center,
      .sourceColor = common::HSVtoRGB(source.color),
      .strength = block.Float(All::Intensity) * source.intensity *
                  source.Fade(block.Choice<FadeType>(All::FadeType)),
      .pixelsPerRadius = source.stretch * scale * source.halfDiagonal * source.objectiveRadius / 4,
      .blurPixels =
          static_cast<float>(view.width) * block.Float(All::Blur) * 0.025f + source.blurPixels / 2,
      .rotation = source.Turned(block.Float(All::Rotate), block.Float(All::ZoomRotate)),
      .switchesByAngle = block.Bool(All::FovSwitch)};

  if (block.Bool(All::EdgeEffects)) {
    // Each factor is 1 in the middle of the lens and as set on its rim.
    const float out = source.offCenter / source.objectiveRadius;
    // The factor grows with the square of the distance: a setting of 3 gives 1.5 half way to the
    // rim. Beyond the rim it goes on changing and may fall below 0, hence the lower limits at its
    // uses. Intensity is divided by its factor, so a setting of 2 halves the strength at the rim.
    const auto factor = [&](All id) { return (block.Float(id) - 1) * out * out + 1; };
    lens.stretch = StretchAlong(lens.axis, std::max(factor(All::EdgeStretch), kTiny));
    lens.strength /= std::max(factor(All::EdgeIntensity), kTiny);
    lens.pixelsPerRadius *= std::max(factor(All::EdgeSize), 0.f);
  }
  if (block.Bool(All::LightingOn)) {
    // Both axes share the horizontal unit, so the offset keeps its direction.
    const float unit = middle.x * source.objectiveRadius;
    lens.lighting = ReadLighting(block, glow, {lens.axis.x / unit, lens.axis.y / unit});
  }
  return lens;
}

// A reflection may show only while the source is inside a circle of the lens, or only outside it.
float AngleFade(const BlockReader& item, const SourceScale& source) {
  // The blend reaches as far to each side of the circle. With a blend of 10, a source 5 outside
  // gets 15 / 20 = 0.75, or 0.25 with BlendIn. A blend of 0 switches hard at the circle and never
  // reaches the division.
  const float blend = item.Float(One::FovBlend) * source.objectiveRadius;
  const float past = source.offCenter - item.Float(One::FovAngle) * source.objectiveRadius;
  const float into = item.Bool(One::BlendIn) ? -past : past;
  if (into >= blend) return 1;
  return into > -blend ? (into + blend) / (2 * blend) : 0;
}

Color ReadColor(const BlockReader& item, One id, Color source) {
  const Color own = item.Color(id);
  // A mix of 0 keeps the item's own colour and 1 takes the source's; the filter then multiplies by
  // the source's colour once more.
  const Color mixed = own + (source - own) * item.Float(One::Mix);
  return item.Bool(One::ColorFilterOn) ? mixed * source : mixed;
}

std::optional<Reflection> ReadReflection(const BlockReader& item, const Lens& lens,
                                         const SourceScale& source) {
  if (!item.Bool(One::ReflectionOn)) return {};
  const float fade =
      lens.switchesByAngle && item.Bool(One::FovSwitch) ? AngleFade(item, source) : 1;
  const float radius = item.Float(One::Radius) * lens.pixelsPerRadius;
  // This must come before the divisions by radius below. The negated test also rejects values that
  // are not numbers.
  if (!(fade > 0 && radius > 0 && radius + lens.blurPixels > 0)) return {};

  const float strength = item.Float(One::Intensity) * fade * lens.strength;
  // Position 0 lies on the source, 0.5 on the middle of the picture and 1 as far beyond it.
  const float along = 2 * item.Float(One::Position), width = item.Float(One::Width);
  LensLighting lighting = item.Bool(One::LensLightingOn) ? lens.lighting : LensLighting{};
  const float shift = std::min(radius / kFullyLitRadius, 1.f);
  lighting.offset = {lighting.offset.x * shift, lighting.offset.y * shift};
  // The drawn radius includes the blur, but the soft widths are shares of the radius without it. A
  // radius of 30 with a blur of 3 gives radius 33, blurWidth 0.2 and blendWidth 0.1.
  return Reflection{
      .center = {source.center.x + along * lens.axis.x, source.center.y + along * lens.axis.y},
      .radius = radius + lens.blurPixels,
      .shape = static_cast<ReflectionShape>(item.Int(One::Type) & kShapeBits),
      .turn = Heading::FromDegrees(-(item.Float(One::Angle) + lens.rotation)),
      .rimWidth = width > 0 ? width : kNarrowestRim,
      .blurWidth = (lens.blurPixels + kSoftPixels) / radius,
      .blendStart = 0.4f * width,
      .blendWidth = kSoftPixels / radius,
      .outerColor = ReadColor(item, One::Color1, lens.sourceColor) * strength,
      .innerColor = ReadColor(item, One::Color2, lens.sourceColor) * strength,
      .rimDepth = item.Float(One::Depth1),
      .middleDepth = item.Float(One::Depth2),
      .lighting = lighting};
}

}  // namespace

LensReflections::LensReflections(const BlockReader& block, std::span<const BlockReader> items,
                                 const SourceScale& source, const FlareGlow& glow, int marked)
    : yScale_(source.yScale) {
  const Lens lens = ReadLens(block, source, glow);
  // The stretch must be set before the loop, where it decides how many lines a reflection covers.
  stretch_ = lens.stretch;
  for (int i = 0; i < std::ssize(items); ++i) {
    std::optional<Reflection> reflection = ReadReflection(items[i], lens, source);
    if (!reflection) continue;
    // The mark refers to the place in the given list, so skipped items still count.
    reflection->isFramed = i == marked;
    const Span lines = source.view.Lines().Around(reflection->center.y / yScale_,
                                                  reflection->VerticalReach(stretch_) / yScale_);
    if (lines.Empty()) continue;
    items_.push_back({*reflection, lines});
    lines_ = Hull(lines_, lines);
  }
}

// The row is cleared first, so it comes back without old light even if no reflection crosses the
// line.
void LensReflections::Draw(int y, ColorRow& row) const {
  row.Clear();
  for (const auto& [reflection, lines] : items_)
    if (lines.Contains(y)) reflection.Draw(static_cast<float>(y) * yScale_, stretch_, row);
}

}  // namespace glintfx
