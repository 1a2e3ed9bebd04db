#include "glintfx/passes/glow/glow_layer.h"

#include "common/simd_math.h"
#include "glintfx/passes/neighbourhood.h"

namespace glintfx {
namespace {

// An outline glows only where the object is in front: elsewhere it is the other object's.
template <class Id>
bool Matches(int id, bool edges, const Neighbourhood<Id>& ids, const Neighbourhood<float>& depths,
             int x) {
  if (ids.Own()[x] != id) return false;
  if (!edges) return true;
  if (!ids.IsEdge(x)) return false;
  const auto otherIds = ids.Around(x);
  const auto otherDepths = depths.Around(x);
  for (std::size_t i = 0; i < otherIds.size(); ++i) {
    if (otherIds[i] != id && DepthOrEmpty(otherDepths[i]) > DepthOrEmpty(depths.Own()[x])) {
      return false;
    }
  }
  return true;
}

AColor GlowColor(const GlowEntry& entry, BMM_Color_64 pixel) {
  const Color own{float(pixel.r), float(pixel.g), float(pixel.b)};
  const Color color = entry.color.value_or(own);
  return {color.r, color.g, color.b, float(pixel.a)};
}

}  // namespace

GlowLayer::GlowLayer(const Bitmap& image, const Bitmap* mask, const Field& field,
                     GlowEntries entries)
    : image_(image),
      mask_(mask, image.Width()),
      field_(field),
      entries_(std::move(entries)),
      light_(Footprint::Dome, image.Width(), field),
      weight_(Footprint::Dome, image.Width(), field),
      coverage_(Footprint::Disc, image.Width(), field),
      source_(image.Width()),
      spent_(image.Width()),
      colors_(image.Width()),
      brightness_(image.Width()),
      lights_(std::size_t(image.Width()) * 4),
      weights_(image.Width()),
      ones_(image.Width(), 1) {
  if (entries_.automatic) reach_ = entries_.automatic->radius;
  for (const GlowEntry& entry : entries_.byChannel) reach_ = std::max(reach_, entry.radius);
}

bool GlowLayer::Apply(int row, std::span<BMM_Color_64> line) {
  for (; nextRow_ <= row + reach_ && nextRow_ < field_.rows; ++nextRow_) {
    if (!SplatRow(nextRow_)) return false;
  }
  if (!mask_.Read(field_.Line(row))) return false;
  light_.Take(row);
  weight_.Take(row);
  const Span reached = coverage_.Take(row);
  for (int x = reached.begin; x < reached.end; ++x) {
    if (*coverage_.Sums(x) > 0 && mask_[x] > 0) line[x] = Combine(x, line[x]);
  }
  return true;
}

bool GlowLayer::SplatRow(int row) {
  if (!image_.GetPixels(0, field_.Line(row), source_)) return false;
  std::ranges::fill(spent_, false);
  for (const GlowEntry& entry : entries_.byChannel) SplatByChannel(entry, row);
  if (entries_.automatic) SplatAutomatic(*entries_.automatic, row);
  return true;
}

void GlowLayer::SplatByChannel(const GlowEntry& entry, int row) {
  const GBuffer& planes = image_.Channels();
  const Neighbourhood materials(planes.mtlID, image_, field_, row);
  const Neighbourhood objects(planes.nodeID, image_, field_, row);
  const Neighbourhood depths(planes.z, image_, field_, row);
  const Channels& wanted = entry.channels;

  Span columns;
  if (wanted.useMaterial) columns = Hull(columns, BoundsOf(wanted.material, materials.Own()));
  if (wanted.useObject) columns = Hull(columns, BoundsOf(wanted.object, objects.Own()));
  const auto glows = [&](int x) {
    return !spent_[x] &&
           ((wanted.useMaterial && Matches(wanted.material, entry.edges, materials, depths, x)) ||
            (wanted.useObject && Matches(wanted.object, entry.edges, objects, depths, x)));
  };
  ForEachRun(columns, glows, [&](Span run) {
    for (int x = run.begin; x < run.end; ++x) {
      colors_[x] = GlowColor(entry, source_[x]);
      if (entry.color) colors_[x].a = kFullChannel;
      brightness_[x] = MaxVal(colors_[x].Rgb()) / 65535;
    }
    SplatRun(entry, row, run);
  });
}

void GlowLayer::SplatAutomatic(const GlowEntry& entry, int row) {
  const auto unclamped = ChannelLine(image_.Channels().realPixel, image_, field_.Line(row));
  const AutoGlowRule& rule = entries_.rule;
  const auto glows = [&](int x) { return rule.Takes(unclamped[x], source_[x]) && !spent_[x]; };
  ForEachRun({0, image_.Width()}, glows, [&](Span run) {
    for (int x = run.begin; x < run.end; ++x) {
      colors_[x] = GlowColor(entry, source_[x]);
      brightness_[x] = rule.Brightness(unclamped[x]);
    }
    SplatRun(entry, row, run);
  });
}

void GlowLayer::SplatRun(const GlowEntry& entry, int row, Span run) {
  if (entry.radius == 0) {
    std::fill_n(&spent_[run.begin], run.Length(), true);
    return;
  }
  const std::size_t count = run.Length();
  const float strongestAt = entry.bdensity > 0 ? 1 : 0;
  for (std::size_t i = 0; i < count; ++i) {
    const float brightness = brightness_[run.begin + i];
    weights_[i] = entry.weight * common::FastExp(entry.bdensity * (brightness - strongestAt));
  }
  double* light = lights_.data();
  for (std::size_t i = 0; i < count; ++i) {
    const AColor c = colors_[run.begin + i];
    const float brightness = brightness_[run.begin + i];
    const float alpha = ((1 - brightness) * entry.dark + brightness) * c.a;
    for (const double value : {c.r, c.g, c.b, alpha}) *light++ = value * weights_[i];
    weights_[i] *= entry.dark;
  }
  light_.Splat(run.begin, row, entry.radius, {lights_.data(), light});
  if (entry.dark != 0) weight_.Splat(run.begin, row, entry.radius, {weights_.data(), count});
  coverage_.Splat(run.begin, row, entry.radius, {ones_.data(), count});
}

BMM_Color_64 GlowLayer::Combine(int x, BMM_Color_64 pixel) const {
  const double* light = light_.Sums(x);
  const double strength = mask_[x], scale = strength / (*weight_.Sums(x) + 1);
  const auto mix = [&](double own, int c) {
    return (1 - strength) * own + scale * (own + light[c]);
  };
  return {ToChannel(mix(pixel.r, 0)), ToChannel(mix(pixel.g, 1)), ToChannel(mix(pixel.b, 2)),
          ScreenAlpha(mix(pixel.a, 3), pixel.a)};
}

}  // namespace glintfx
