#include "glintfx/passes/motion/motion_pass.h"

#include <bit>
#include <utility>

#include "glintfx/passes/motion/motion_records.h"
#include "glintfx/passes/picture.h"
#include "glintfx/passes/rgba.h"

namespace glintfx {
namespace {

// The object hides what lies behind it where it fills half of the smear.
BMM_Color_64 Blend(BMM_Color_64 pixel, const Tally& tally, float half) {
  // A tally holds no more than the samples of a smear as long as the picture, each below 2^16, so
  // it converts as a signed number, which is one instruction.
  const auto sums = std::bit_cast<std::array<std::int32_t, kTallyLanes>>(tally);
  const float count = tally[3], share = 1 / std::max(count, half), weight = count * share;
  Rgba blended = ConvertLanes<float>(LoadLanes(sums.data())) * share + (1 - weight) * ToRgba(pixel);
  blended[3] = pixel.a + kFullChannel * weight;
  return ToPixel(blended);
}

}  // namespace

Stage::Setup MotionBlurPass::BeginField(const Field& field) {
  if (!image_.GetRenderInfo()) return Setup::Idle;
  if (!HasChannels(image_, kChannelZ | kChannelNodeID)) return Setup::Failed;
  const std::vector<MotionRecord> records =
      GatherMotion(core_, config_.motionBlurScope, image_, field);
  if (records.empty()) return Setup::Idle;

  std::map<std::uint16_t, int> reaches;
  for (const auto& [id, shape] : records) reaches[id] = std::max(reaches[id], shape.rows / 2);
  for (const auto& [id, shape] : records) {
    const Smear& smear = smears_.try_emplace(shape, shape, field.lineStep).first->second;
    if (smear.samples == 1) continue;
    blurs_.push_back({&objects_.try_emplace(id, image_, id, reaches[id]).first->second, &smear});
  }
  field_ = field;
  tallies_.assign(image_.Width(), {});
  return Setup::Ready;
}

void MotionBlurPass::EndField() {
  blurs_.clear();
  objects_.clear();
  smears_.clear();
}

bool MotionBlurPass::ComputeLine(int row, std::span<BMM_Color_64> line) {
  for (auto& [id, object] : objects_) {
    if (!object.MoveTo(field_.Line(row))) return false;
  }
  for (const Blur& blur : blurs_) Apply(blur, line);
  return true;
}

void MotionBlurPass::Apply(const Blur& blur, std::span<BMM_Color_64> line) {
  const Span reached = blur.object->AddSamples(*blur.smear, tallies_);
  const int half = blur.smear->samples / 2;
  for (int x = reached.begin; x < reached.end; ++x) {
    if (tallies_[x][3] == 0) continue;
    // The test comes first, so that the tally goes from memory straight into the blend.
    if (blur.object->ShowsAt(*blur.smear, x)) line[x] = Blend(line[x], tallies_[x], half);
    tallies_[x] = {};
  }
}

}  // namespace glintfx
