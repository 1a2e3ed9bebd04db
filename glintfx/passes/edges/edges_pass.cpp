#include "glintfx/passes/edges/edges_pass.h"

#include "glintfx/passes/rgba.h"

namespace glintfx {
namespace {

struct Light {
  Light(Color color, float dark)
      : added(MakeRgba(color, MaxVal(color)) * kFullChannel), divisor(MaxVal(color) * dark + 1) {}

  Rgba added;
  float divisor;  // Of the colour under it.
};

BMM_Color_64 Over(BMM_Color_64 pixel, const Light& light) {
  return ToPixel(ToRgba(pixel) * MakeRgba(kWhite / light.divisor, 1) + light.added);
}

// Takes the object's share out of the pixel, lights the rest, and puts the share back. The share is
// the object's coverage in the picture as it came; the alpha goes on from what earlier glows left.
BMM_Color_64 Behind(BMM_Color_64 pixel, BMM_Color_64 object, std::uint16_t coverage,
                    const Light& light) {
  const float front = coverage / kFullChannel, back = (kFullChannel - coverage) / kFullChannel;
  const Rgba share = front * ToRgba(object);
  const Rgba rest = (ToRgba(pixel) - share) / (back * light.divisor + front) + back * light.added;
  BMM_Color_64 lit = ToPixel(share + NoMoreThan(rest, back * kFullChannel));
  lit.a = ToPixel(static_cast<float>(pixel.a) + light.added).a;
  return lit;
}

}  // namespace

Stage::Setup EdgesGlowProcessor::BeginField(const Field& field) {
  if (!HasChannels(image_, kChannelZ | kChannelNodeID | kChannelMtlID)) return Setup::Failed;
  field_ = field;
  const bool behindObjects = config_.glowEdgesAlphaMask != 0;
  const RenderInfo* info = image_.GetRenderInfo();
  for (const INode* node :
       QualifyingNodes(core_, kEdgesGlowClass.id, config_.glowEdgesScope, field.time)) {
    const Point3 position = node->GetObjectTM(field.time).GetTrans();
    glows_.emplace_back(static_cast<const EdgesGlowObject&>(*node->GetObjectRef()),
                        info ? info->MapWorldToScreen(position, field.index) : Point2{}, image_,
                        field, behindObjects);
  }
  if (glows_.empty()) return Setup::Idle;
  if (behindObjects) window_.emplace(image_, field);
  return Setup::Ready;
}

void EdgesGlowProcessor::EndField() {
  glows_.clear();
  window_.reset();
}

bool EdgesGlowProcessor::ComputeLine(int row, std::span<BMM_Color_64> line) {
  if (!mask_.Read(field_.Line(row)) || (window_ && !window_->MoveTo(row))) return false;
  for (EdgeGlow& glow : glows_) {
    if (!glow.MoveTo(row)) continue;
    for (const EdgeGlow::Side side : {EdgeGlow::Side::Outer, EdgeGlow::Side::Inner}) {
      glow.Shade(side, samples_);
      Composite(glow.Dark(), line);
    }
  }
  return true;
}

void EdgesGlowProcessor::Composite(float dark, std::span<BMM_Color_64> line) const {
  for (std::size_t i = 0; i < samples_.columns.size(); ++i) {
    const int x = samples_.columns[i];
    const Light light{samples_.light[i] * mask_[x], dark};
    if (window_) {
      // Without an opaque neighbour, the object's colour is what earlier glows made of the pixel.
      const BMM_Color_64 source = window_->Middle()[x], found = window_->Foreground(x);
      line[x] = Behind(line[x], found == source ? line[x] : found, source.a, light);
    } else {
      line[x] = Over(line[x], light);
    }
  }
}

}  // namespace glintfx
