#include "glintfx/passes/edges/edges_pass.h"

namespace glintfx {
namespace {

struct Light {
  Color color;
  float dark;

  double Alpha() const { return MaxVal(color); }
  double Divisor() const { return Alpha() * dark + 1; }
};

BMM_Color_64 Over(BMM_Color_64 pixel, const Light& light) {
  const double kept = 1 / light.Divisor();
  const auto lit = [&](double own, float added) {
    return ToChannel(own * kept + kFullChannel * added);
  };
  return {lit(pixel.r, light.color.r), lit(pixel.g, light.color.g), lit(pixel.b, light.color.b),
          ToChannel(pixel.a + kFullChannel * light.Alpha())};
}

// Takes the object's share out of the pixel, lights the rest, and puts the share back.
BMM_Color_64 Behind(BMM_Color_64 pixel, BMM_Color_64 object, std::uint16_t coverage,
                    const Light& light) {
  const double front = coverage / kFullChannel, back = 1 - front;
  const double kept = 1 / (back * light.Divisor() + front);
  const auto lit = [&](double own, double inFront, float added) {
    const double behind = back > 0 ? (own - front * inFront) / back : 0;
    return ToChannel(front * inFront +
                     back * std::min(kFullChannel, behind * kept + kFullChannel * added));
  };
  return {lit(pixel.r, object.r, light.color.r), lit(pixel.g, object.g, light.color.g),
          lit(pixel.b, object.b, light.color.b),
          ToChannel(coverage + kFullChannel * light.Alpha())};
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
