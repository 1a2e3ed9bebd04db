#include "glintfx/passes/edges/edge_glow.h"

#include "glintfx/passes/picture.h"

namespace glintfx {
namespace {

using common::AtLeast, common::Clamp;

// Light beyond this saturates a pixel under the darkest mask, and only risks overflow.
constexpr float kBrightest = 1e9f;

// A cone keeps no more rows and columns than the picture has, so its radius may reach far beyond
// it, and still fall as it should over the picture. Past this many rows a float no longer counts
// them one by one, and the glow's density over its radius is nothing anyway.
constexpr float kWidestCone = 1 << 24;

}  // namespace

EdgeGlow::Halo EdgeGlow::ReadHalo(const BlockReader& block, Side side, const Bitmap& image,
                                  const Field& field) {
  using enum EdgesParam;
  const bool outer = side == Side::Outer;
  const float size = static_cast<float>(image.Height()) * block.Float(outer ? OutSize : InSize) / 2;
  const int radius = static_cast<int>(Clamp(size, 0, kWidestCone)) / field.lineStep;
  return {Cone(radius, image.Width(), field),
          block.Float(outer ? OutDensity : InDensity) / static_cast<float>(radius + 1),
          block.Bool(outer ? TempestOutOn : TempestInOn)};
}

EdgeGlow::EdgeGlow(const EdgesGlowObject& helper, Point2 anchor, const Bitmap& image,
                   const Field& field, bool behindObjects)
    : image_(image),
      field_(field),
      channels_(helper.channels),
      outline_(image, field, helper.channels),
      outer_(ReadHalo({helper.GlobalsBlock(), field.time}, Side::Outer, image, field)),
      inner_(behindObjects
                 ? outer_
                 : ReadHalo({helper.GlobalsBlock(), field.time}, Side::Inner, image, field)),
      squaredDistances_(image.Width()),
      sums_(image.Width()) {
  const BlockReader block(helper.GlobalsBlock(), field.time);
  color_ = common::RGBtoHSV(block.Color(EdgesParam::Color));
  expBlend_ = block.Float(EdgesParam::ExpBlend);
  // Above its range of 1 the divisor under the glow would fall below 1, and then below 0.
  dark_ = 1 - common::AtMost(block.Float(EdgesParam::Luminous), 1);
  inner_.noisy |= block.Bool(EdgesParam::TempestInOn);
  if (outer_.noisy || inner_.noisy) {
    noise_.emplace(BlockReader(helper.FractalBlock(), field.time), image, anchor);
  }
}

bool EdgeGlow::MoveTo(int row) {
  const Cone& wider = outer_.cone.Radius() > inner_.cone.Radius() ? outer_.cone : inner_.cone;
  const auto pieces = outline_.Near(row, wider.Radius());
  if (pieces.empty()) return false;
  row_ = row;
  reached_ = wider.Reach(pieces, row);
  outline_.SquaredDistances(pieces, row, reached_, squaredDistances_);
  return true;
}

void EdgeGlow::Shade(Side side, EdgeSamples& samples) {
  const Halo& halo = side == Side::Outer ? outer_ : inner_;
  Collect(side, halo, samples);
  samples.noise.assign(samples.columns.size(), 0);
  if (halo.noisy) {
    noise_->Sample(field_.Line(row_), samples.columns, samples.nearness, samples.noise);
  }
  Colorize(halo, samples);
}

// The wider of the two cones says which pixels are reached, on both sides: noise may show on them
// where their own side's cone has ended.
void EdgeGlow::Collect(Side side, const Halo& halo, EdgeSamples& samples) {
  const int y = field_.Line(row_);
  const float rim = halo.cone.Rim(), widest = std::max(outer_.cone.Rim(), inner_.cone.Rim());
  const float reach = rim == 0 ? 0 : halo.noisy ? widest : rim;
  const auto collect = [&](auto ids, int id) {
    const bool inside = side == Side::Inner;
    samples.columns.resize(reached_.Length());
    std::size_t count = 0;
    for (int x = reached_.begin; x < reached_.end; ++x) {
      samples.columns[count] = x;
      count += (squaredDistances_[x] < reach * reach) & ((ids[x] == id) == inside);
    }
    samples.columns.resize(count);
  };
  if (channels_.useObject) {
    collect(ChannelLine(image_.Channels().nodeID, image_, y), channels_.object);
  } else {
    collect(ChannelLine(image_.Channels().mtlID, image_, y), channels_.material);
  }

  const std::size_t count = samples.columns.size();
  samples.nearness.resize(count);
  samples.sums.resize(count);
  if (count == 0) return;
  std::fill_n(&sums_[reached_.begin], reached_.Length(), 0.f);
  halo.cone.Sum(outline_.Near(row_, halo.cone.Radius()), row_, sums_);
  for (std::size_t i = 0; i < count; ++i) {
    samples.nearness[i] = squaredDistances_[samples.columns[i]];
    samples.sums[i] = sums_[samples.columns[i]];
  }
  for (float& near : samples.nearness) near = AtLeast(1 - std::sqrt(near) / rim, 0);
}

void EdgeGlow::Colorize(const Halo& halo, EdgeSamples& samples) const {
  const Color shortfall = common::HueShortfall(color_.h);
  const float scale = halo.scale * color_.v, blend = expBlend_, fullSaturation = color_.s;
  const float density = noise_ ? noise_->density : 0, brightness = noise_ ? noise_->brightness : 0;
  const Color noiseColor = noise_ ? noise_->color : kBlack;
  samples.light.resize(samples.columns.size());
  for (std::size_t i = 0; i < samples.light.size(); ++i) {
    const float noise = samples.noise[i];
    const float smooth =
        samples.sums[i] * scale * common::FastExp(blend * (samples.nearness[i] - 1));
    const float value = Clamp(smooth + density * noise, 0, kBrightest);
    const float saturation = AtLeast(fullSaturation - AtLeast(noise * brightness, 0), 0);
    const Color over{Clamp(noiseColor.r * noise, 0, kBrightest),
                     Clamp(noiseColor.g * noise, 0, kBrightest),
                     Clamp(noiseColor.b * noise, 0, kBrightest)};
    const float highest = AtLeast(AtLeast(over.r, over.g), over.b);
    samples.light[i] = over + (kWhite - shortfall * saturation) * (value / (highest + 1));
  }
}

}  // namespace glintfx
