#include "glintfx/passes/glow/glow_entry.h"

#include "common/simd_math.h"
#include "glintfx/passes/glow/glow_object.h"
#include "glintfx/passes/picture.h"

namespace glintfx {
namespace {

// One pixel of this weight saturates its whole footprint. A greater one would leave its rounding
// errors in other helpers' glows.
constexpr double kHeaviest = 1e6;

// An outline has a dimension fewer than an area, so its weight falls by one power less.
double WeightOf(int radius, bool edges, float density) {
  const double size = radius + 1;
  const double falloff = edges ? 0.1 / (size * size) : 1 / (size * size * size);
  return std::clamp(falloff * density * 10, -kHeaviest, kHeaviest);
}

// Nothing for a helper without a size.
std::optional<GlowEntry> ReadEntry(const INode* node, const Bitmap& image, const Field& field) {
  const auto* helper = node ? dynamic_cast<const GlowObjectBase*>(node->GetObjectRef()) : nullptr;
  if (!helper) return std::nullopt;
  const BlockReader block(helper->Params(), field.time);
  const float maxSize = block.Float(GlowObjectParam::MaxSize);
  const float size = common::Saturate(block.Float(GlowObjectParam::Size));
  if (maxSize <= 0 || size <= 0) return std::nullopt;

  GlowEntry entry;
  entry.channels = helper->channels;
  entry.edges = helper->ClassID() == kGlowClass.id && block.Bool(GlowObjectParam::Edges);
  if (block.Bool(GlowObjectParam::ColorOn))
    entry.color = block.Color(GlowObjectParam::Color) * 65535;
  entry.radius = static_cast<int>(LimitRadius(maxSize * size * field.rows, image));
  entry.weight = WeightOf(entry.radius, entry.edges, block.Float(GlowObjectParam::Density));
  entry.bdensity = block.Float(GlowObjectParam::BDensity);
  entry.dark = 1 - block.Float(GlowObjectParam::Luminous);
  return entry;
}

}  // namespace

AutoGlowRule AutoGlowRule::Read(const FilterConfig& config) {
  AutoGlowRule rule{config.autoGlowFaceIntensity, config.autoGlowMaxIntensity, kBlack,
                    kWhite * 65535};
  if (config.autoGlowUseColor) {
    constexpr float kStepsPerLevel = 257;
    const desktop::ColorRef wanted = config.autoGlowColor;
    const Color levels{float(desktop::RedOf(wanted)), float(desktop::GreenOf(wanted)),
                       float(desktop::BlueOf(wanted))};
    const Color variation = kWhite * float(config.autoGlowColorVariation);
    rule.low = (levels - variation) * kStepsPerLevel;
    rule.high = (levels + variation) * kStepsPerLevel;
  }
  return rule;
}

bool AutoGlowRule::Takes(RealPixel unclamped, BMM_Color_64 pixel) const {
  return MaxVal(unclamped) > faceIntensity && pixel.r >= low.r && pixel.r <= high.r &&
         pixel.g >= low.g && pixel.g <= high.g && pixel.b >= low.b && pixel.b <= high.b;
}

float AutoGlowRule::Brightness(RealPixel unclamped) const {
  const float intensity = MaxVal(unclamped);
  if (intensity > maxIntensity) return 1;
  return common::Saturate((intensity - faceIntensity) / (maxIntensity - faceIntensity));
}

GlowEntries GlowEntries::Gather(const Interface& core, const FilterConfig& config,
                                const Bitmap& image, const Field& field) {
  GlowEntries entries;
  if (config.autoGlowScope > 0) {
    entries.rule = AutoGlowRule::Read(config);
    entries.automatic =
        ReadEntry(FirstNodeIfQualifying(core, kAutoGlowClass.id, config.autoGlowScope, field.time),
                  image, field);
  }
  if (config.glowScope > 0) {
    for (const INode* node : QualifyingNodes(core, kGlowClass.id, config.glowScope, field.time)) {
      if (const auto entry = ReadEntry(node, image, field)) entries.byChannel.push_back(*entry);
    }
  }
  return entries;
}

}  // namespace glintfx
