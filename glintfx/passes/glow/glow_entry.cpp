#include "glintfx/passes/glow/glow_entry.h"

#include <limits>

#include "common/simd_math.h"
#include "glintfx/passes/glow/glow_object.h"
#include "glintfx/passes/picture.h"

namespace glintfx {
namespace {

// One pixel of this weight saturates its whole footprint. A greater one would leave its rounding
// errors in other helpers' glows.
constexpr double kHeaviest = 1e6;

constexpr float kLargestFloat = std::numeric_limits<float>::max();

// An outline has a dimension fewer than an area, so its weight falls by one power less.
double WeightOf(int radius, bool edges, float density) {
  const double size = radius + 1;
  const double falloff = edges ? 0.1 / (size * size) : 1 / (size * size * size);
  return std::clamp(falloff * density * 10, -kHeaviest, kHeaviest);
}

const GlowObjectBase* HelperOf(const INode* node) {
  return node ? dynamic_cast<const GlowObjectBase*>(node->GetObjectRef()) : nullptr;
}

struct Extent {
  float maxSize, size;
};

// Nothing for a helper without a size.
std::optional<Extent> ExtentOf(const BlockReader& block) {
  const float maxSize = block.Float(GlowObjectParam::MaxSize);
  const float size = common::Saturate(block.Float(GlowObjectParam::Size));
  if (maxSize <= 0 || size <= 0) return std::nullopt;
  return Extent{maxSize, size};
}

// 0 for a helper without a size.
float MaxSizeOf(const INode* node, TimeValue t) {
  const GlowObjectBase* helper = HelperOf(node);
  const std::optional<Extent> extent =
      helper ? ExtentOf({helper->Params(), t}) : std::optional<Extent>{};
  return extent ? extent->maxSize : 0;
}

// The radius is a share of the largest helper's, as rounded in floats.
std::optional<GlowEntry> ReadEntry(const INode* node, float largest, const Bitmap& image,
                                   const Field& field) {
  const GlowObjectBase* helper = HelperOf(node);
  if (!helper) return std::nullopt;
  const BlockReader block(helper->Params(), field.time);
  const std::optional<Extent> extent = ExtentOf(block);
  if (!extent) return std::nullopt;

  GlowEntry entry;
  entry.channels = helper->channels;
  entry.edges = helper->ClassID() == kGlowClass.id && block.Bool(GlowObjectParam::Edges);
  if (block.Bool(GlowObjectParam::ColorOn))
    entry.color = block.Color(GlowObjectParam::Color) * 65535;
  // The largest radius may overflow, but the share is at most 1.
  const float largestRadius = std::min(largest * static_cast<float>(field.rows), kLargestFloat);
  const float relative = extent->maxSize * extent->size / largest;
  entry.radius = static_cast<int>(LimitRadius(relative * largestRadius, image));
  entry.weight = WeightOf(entry.radius, entry.edges, block.Float(GlowObjectParam::Density));
  entry.bdensity = block.Float(GlowObjectParam::BDensity);
  // Above its range of 1 the glow's weights would turn negative, and the picture under it would
  // be divided by less than 1, or by 0.
  entry.dark = 1 - common::AtMost(block.Float(GlowObjectParam::Luminous), 1);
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
  const INode* automatic =
      config.autoGlowScope > 0
          ? FirstNodeIfQualifying(core, kAutoGlowClass.id, config.autoGlowScope, field.time)
          : nullptr;
  const std::vector<INode*> byChannel =
      config.glowScope > 0 ? QualifyingNodes(core, kGlowClass.id, config.glowScope, field.time)
                           : std::vector<INode*>{};
  float largest = MaxSizeOf(automatic, field.time);
  for (const INode* node : byChannel) largest = std::max(largest, MaxSizeOf(node, field.time));

  GlowEntries entries;
  if (config.autoGlowScope > 0) {
    entries.rule = AutoGlowRule::Read(config);
    entries.automatic = ReadEntry(automatic, largest, image, field);
  }
  for (const INode* node : byChannel) {
    if (const auto entry = ReadEntry(node, largest, image, field)) {
      entries.byChannel.push_back(*entry);
    }
  }
  return entries;
}

}  // namespace glintfx
