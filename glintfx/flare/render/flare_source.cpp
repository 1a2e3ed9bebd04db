/*
 * Turns a seed into a flare that can be drawn line by line. SetUpSource measures the seed against
 * the view and the globals, drops what cannot show, and only then builds the switched-on elements
 * and the reflections from that one scale. The centre is held in a space whose vertical axis is
 * multiplied by yScale, so results in that space must be divided by it to get picture lines.
 * DrawBody leaves the source unchanged and passes each run of pixels through the elements in turn.
 */
#include "glintfx/flare/render/flare_source.h"

#include "glintfx/flare/render/fades.h"
#include "glintfx/flare/render/flare_recipe.h"

namespace glintfx {
namespace {

using Param = GlobalsParam;

// A flare this large is one even wash over the picture, and its widths can still be squared.
constexpr float kLargestSize = 1e12f;

// Measures how far the source is from the middle, as a share of the half diagonal: 0 in the middle
// and 1 in a corner. In a 640 by 480 picture with square pixels the half diagonal is 400, so a
// source at {560, 420} is 300 pixels off and gets 0.75. The fades are set only when switched on.
void PlaceInLens(SourceScale& scale, const BlockReader& globals, const SourceSeed& seed) {
  const FlareView& view = scale.view;
  const Point2 middle{static_cast<float>(view.width / 2), static_cast<float>(view.height / 2)};
  const Point2 offset = seed.screen - middle;
  scale.halfDiagonal = std::hypot(middle.x, static_cast<float>(view.height) * view.pixelAspect / 2);
  scale.offCenter = std::hypot(offset.x, offset.y * view.pixelAspect) / scale.halfDiagonal;
  scale.objectiveRadius = globals.Float(Param::ObjectiveRadius);
  if (globals.Bool(Param::FadeOffLens)) {
    scale.lensFade =
        LensFade(scale.offCenter, scale.objectiveRadius, globals.Float(Param::FadeOffLensFactor));
  }
  if (globals.Bool(Param::FadeOffScreen)) {
    scale.screenFade = ScreenFade(view, seed.Pixel(), globals.Float(Param::FadeOffScreenFactor));
  }
}

float Blur(const BlockReader& globals, Point3 cameraPos) {
  const float blur = globals.Float(Param::Blur);
  if (!globals.Bool(Param::DistanceBlurOn)) return blur;
  const float sharp = ComputeDistanceFade(cameraPos, globals.Float(Param::DistanceBlurStart),
                                          globals.Float(Param::DistanceBlurEnd));
  // With a blur of 2, a distance blur of 4 and a fade of 0.25, this gives 2 + 4 * 0.75 = 5.
  return blur + globals.Float(Param::DistanceBlur) * (1 - sharp);
}

float Intensity(const SourceScale& scale, const BlockReader& globals, float strength) {
  if (globals.Bool(Param::CenterFade)) {
    strength *=
        CenterFade(scale.offCenter, scale.objectiveRadius, globals.Float(Param::CenterFadeFactor));
  }
  // This replaces all that acted on the strength so far, the centre fade included. Zoom and master
  // intensity still apply, since they come after it.
  if (globals.Bool(Param::Static)) strength = kNeutralStrength;
  if (!globals.Bool(Param::NoScale)) strength *= scale.view.projectionScale;
  return strength * globals.Float(Param::MasterIntensity);
}

// A whiteness of one half keeps the saturation, 1 gives white and 0 the full colour.
common::Hsv Tone(Color color, const BlockReader& globals, float fade) {
  common::Hsv hsv = common::RGBtoHSV(color);
  // A whiteness of 0.75 takes a saturation of 0.6 down to 0.3, and 0.25 takes it up to 0.8.
  const float whitening = 2 * (globals.Float(Param::Whiteness) - 0.5f);
  hsv.s -= whitening * (whitening >= 0 ? hsv.s : 1 - hsv.s);
  hsv.v *= globals.Float(Param::Value) * fade;
  return hsv;
}

// The order of the steps matters: Intensity reads offCenter and objectiveRadius, which PlaceInLens
// sets, and the size is built on the intensity.
SourceScale Measure(const FlareRecipe& recipe, const SourceSeed& seed, const FlareView& view) {
  const BlockReader& globals = recipe.Globals();
  const float width = static_cast<float>(view.width);
  SourceScale scale{.view = view, .rotation = seed.rotation};
  PlaceInLens(scale, globals, seed);

  const float blur = Blur(globals, seed.cameraPos);
  scale.blurPixels = width * blur * 0.05f;
  scale.blurDivisor = 1 + 0.25f * blur;

  scale.stretch = 1 + 2 * globals.Float(Param::Anamorphic);
  scale.yScale = scale.stretch * view.pixelAspect;
  scale.center = {seed.screen.x, seed.screen.y * scale.yScale};
  scale.intensity = Intensity(scale, globals, seed.strength);
  const float size = width / 2 * scale.stretch * scale.intensity;
  // A size of zero becomes 1, so that the scale never holds a zero size. SetUpSource still rejects
  // such a source by its intensity or yScale.
  scale.size = size != 0 ? std::min(size, kLargestSize) : 1;

  // The glow's fade acts on the source's colour, and so on everything that takes that colour.
  const auto fade = recipe.Block(FlareBlock::Glow).Choice<FadeType>(GlowParam::FadeType);
  scale.color = Tone(seed.color, globals, scale.Fade(fade));
  return scale;
}

// A source that passes the camera moves without bound on the screen. The direction is kept.
IPoint2 LimitMotion(IPoint2 motion, const FlareView& view) {
  // Both parts are divided by the same excess. In a 640 by 480 picture {1280, 240} has an excess
  // of 2 and becomes {640, 120}; the 1.0 leaves smaller motions as they are.
  const double x = motion.x, y = motion.y;
  const double excess = std::max({std::abs(x) / view.width, std::abs(y) / view.height, 1.0});
  return {TruncToInt(x / excess), TruncToInt(y / excess)};
}

}  // namespace

// Elements that are switched off are empty and are passed over. The fold over the comma runs
// strictly from left to right, so the list below is the order of drawing.
template <class Visit>
void FlareSource::ForEachElement(Visit visit) const {
  const auto each = [&](const auto&... elements) { ((elements ? visit(*elements) : void()), ...); };
  each(glow_, fractal_, interference_, randomStreaks_, stars_, outerGlow_, anamorphic_, ring_);
}

std::optional<FlareSource> FlareSource::SetUpSource(FlareRecipe& recipe, const SourceSeed& seed,
                                                    const FlareView& view, int markedReflection) {
  const SourceScale scale = Measure(recipe, seed, view);
  const bool isPlaced = std::isfinite(scale.center.x) && std::isfinite(scale.center.y);
  // Written as a negated test so that an intensity or yScale that is not a number is rejected too.
  // Past this point it is sound to divide by yScale.
  if (!(scale.intensity > 0 && scale.yScale > 0 && isPlaced)) return {};

  const BlockReader& globals = recipe.Globals();
  const bool isCovered =
      !globals.Bool(Param::AlwaysOn) && Covers(view.DepthAt(seed.Pixel()), seed.depth);
  if (isCovered && !globals.Bool(Param::GlowBehindObjects)) return {};

  FlareSource source(recipe, seed, scale);
  // A covered source that glows behind objects keeps its body but gets no reflections. Their glow
  // is read here whether or not the Glow element is on.
  if (globals.Bool(Param::LensReflections) && !isCovered) {
    source.reflections_ =
        LensReflections(recipe.Block(FlareBlock::LensReflections), recipe.Reflections(), scale,
                        FlareGlow::Read(recipe.Block(FlareBlock::Glow), scale), markedReflection);
  }
  return source;
}

FlareSource::FlareSource(FlareRecipe& recipe, const SourceSeed& seed, const SourceScale& scale)
    : scale_(scale), depth_(seed.depth) {
  const auto on = [&](Param id) { return recipe.Globals().Bool(id); };
  // Without depths there is nothing to cut the body with, so the flag stays off in a preview.
  glowsBehindObjects_ = on(Param::GlowBehindObjects) && !scale.view.depths.empty();
  if (on(Param::MotionBlur)) motion_ = LimitMotion(seed.motion, scale.view);

  using Block = FlareBlock;
  if (on(Param::Glow)) glow_ = FlareGlow::Read(recipe.Block(Block::Glow), scale);
  if (on(Param::FractalTempest)) fractal_.emplace(recipe.Block(Block::Fractal), scale);
  if (on(Param::InterferenceStreaks)) {
    interference_.emplace(recipe.Block(Block::InterferenceStreaks), scale, recipe.Rays());
  }
  if (on(Param::RandomStreaks)) {
    randomStreaks_.emplace(recipe.Block(Block::RandomStreaks), scale, recipe.Fan());
  }
  if (on(Param::StarFilter)) {
    stars_ = StarFilter::Read(recipe.Block(Block::StarFilter), recipe.Stars(), scale);
  }
  if (on(Param::OuterGlow)) outerGlow_ = OuterGlow::Read(recipe.Block(Block::OuterGlow), scale);
  if (on(Param::AnamorphicStreaks)) {
    anamorphic_ = AnamorphicStreaks::Read(recipe.Block(Block::AnamorphicStreaks), scale);
  }
  if (on(Param::CentralRing)) ring_ = CentralRing::Read(recipe.Block(Block::CentralRing), scale);
  // Must follow the set-up of every element, since the widest of them decides how far the body
  // reaches.
  ForEachElement([&](const auto& element) { reach_ = std::max(reach_, element.Reach()); });
}

Span FlareSource::BodyColumns() const {
  const float extent = std::max(reach_, 1.f) * scale_.size;
  return scale_.view.Columns().Between(scale_.center.x - extent, scale_.center.x + extent);
}

Span FlareSource::BodyLines() const {
  const float extent = std::max(reach_, 1.f) * scale_.size;
  return scale_.view.Lines().Between((scale_.center.y - extent) / scale_.yScale,
                                     (scale_.center.y + extent) / scale_.yScale);
}

void FlareSource::DrawBody(int y, ColorRow& row) const {
  const float chord = HalfChord(reach_ * scale_.size, scale_.Below(y));
  const Span span = scale_.view.Columns().Around(scale_.center.x, chord).WholeLanes();
  row.Overwrite(span);
  // The elements shade one run after another on the same samples before Resolve writes the colours
  // to the row; the last run is cut off at the end of the span.
  for (int x = span.begin; x < span.end; x += SampleRun::kCapacity) {
    SampleRun run(scale_, y, {x, std::min(x + SampleRun::kCapacity, span.end)});
    ForEachElement([&](const auto& element) { element.Shade(run); });
    run.Resolve(scale_.color, row);
  }
}

}  // namespace glintfx
