/*
 * Lays a glow over a field, one row at a time. Apply first spreads the light of all source rows
 * within reach, then takes the finished sums of its own row and blends them into the line. Since
 * source rows are spread once and in ascending order, rows must be asked for in that order too.
 * The light starts from the pixels of the image, not from those of the line. It gathers in two
 * sets of sums, for mild and for fierce helpers, which Combine adds up.
 */
#include "glintfx/passes/glow/glow_layer.h"

#include "common/simd_math.h"
#include "glintfx/passes/neighbourhood.h"
#include "glintfx/passes/rgba.h"

namespace glintfx {
namespace {

// The rounding errors of a glow this many times as bright as white are still below one step.
constexpr double kHighestMildPeak = 16;

// At most, in the middle of a large area or, for an outline, of a tangle of them.
bool IsMild(const GlowEntry& entry, const Field& field) {
  // An upper bound for the summed weights. With radius 9, a vertical scale of 1 and a density of
  // 1, the weight is 0.01 and the volume 1100, which gives 11 and is mild; a density of 2 gives 22
  // and is fierce.
  const double size = entry.radius + 1, volume = size * size * (size * field.verticalScale + 1);
  const Color color = entry.color.value_or(kBlack) / kFullChannel;
  // A pixel's own colour counts as 1 at most, but a helper's colour may be brighter than white or
  // negative.
  const double brightest = std::max({1.f, MaxVal(color), -MinVal(color)});
  const double greatest = brightest * brightest * std::max(1.f, std::abs(entry.dark));
  return std::abs(entry.weight) * volume * greatest <= kHighestMildPeak;
}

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
    // A greater depth is nearer to the eye. At equal depths the outline still glows.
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
      mild_(image.Width(), field),
      fierce_(image.Width(), field),
      coverage_(Footprint::Disc, image.Width(), field),
      source_(image.Width()),
      spent_(image.Width()),
      colors_(image.Width()),
      brightness_(image.Width()),
      strengths_(image.Width()),
      ones_(image.Width(), 1) {
  // The widest helper decides how far ahead rows are read.
  if (entries_.automatic) reach_ = entries_.automatic->radius;
  for (const GlowEntry& entry : entries_.byChannel) reach_ = std::max(reach_, entry.radius);
}

bool GlowLayer::Apply(int row, std::span<BMM_Color_64> line) {
  // With a reach of 5, the first call spreads rows 0 to 5 and the next one only row 6.
  for (; nextRow_ <= row + reach_ && nextRow_ < field_.rows; ++nextRow_) {
    if (!SplatRow(nextRow_)) return false;
  }
  if (!mask_.Read(field_.Line(row))) return false;
  mild_.Take(row);
  fierce_.Take(row);
  const Span reached = coverage_.Take(row);
  for (int x = reached.begin; x < reached.end; ++x) {
    // Coverage counts glowing pixels and not their light, so a pixel that no disc reaches keeps
    // its exact value, whatever rounding has left in the sums.
    if (*coverage_.Sums(x) > 0 && mask_[x] > 0) line[x] = Combine(x, line[x]);
  }
  return true;
}

bool GlowLayer::SplatRow(int row) {
  if (!image_.GetPixels(0, field_.Line(row), source_)) return false;
  // Marks hold for one source row only.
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
    // A pixel that matches by both material and object still glows just once for this helper.
    return !spent_[x] &&
           ((wanted.useMaterial && Matches(wanted.material, entry.edges, materials, depths, x)) ||
            (wanted.useObject && Matches(wanted.object, entry.edges, objects, depths, x)));
  };
  ForEachRun(columns, glows, [&](Span run) {
    for (int x = run.begin; x < run.end; ++x) {
      colors_[x] = GlowColor(entry, source_[x]);
      // With a colour of its own, the helper glows as if the pixel were opaque. The automatic glow
      // keeps the pixel's alpha instead.
      if (entry.color) colors_[x].a = kFullChannel;
      // Taken from the glow's colour, so a helper with a fixed colour has the same brightness
      // everywhere.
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
      // Unlike in the glow by channel, a fixed colour has no influence here: the unclamped picture
      // decides.
      brightness_[x] = rule.Brightness(unclamped[x]);
    }
    SplatRun(entry, row, run);
  });
}

void GlowLayer::SplatRun(const GlowEntry& entry, int row, Span run) {
  // A helper too small to spread still claims its pixels, which keeps them from glowing for the
  // helpers after it.
  if (entry.radius == 0) {
    std::fill_n(&spent_[run.begin], run.Length(), true);
    return;
  }
  // Keeps the exponent at or below 0 for a brightness from 0 to 1. With a bdensity of 2,
  // brightness 1 gives a strength of 1 and 0.5 about 0.37; with -2, brightness 0 gives 1 and 0.5
  // again about 0.37.
  const float bdensity = entry.bdensity, strongestAt = bdensity > 0 ? 1 : 0;
  ForEachPixel(run, [&, bdensity, strongestAt](int x) {
    strengths_[x] = common::FastExp(bdensity * (brightness_[x] - strongestAt));
  });
  if (IsMild(entry, field_)) {
    SplatLight(entry, row, run, mild_);
  } else {
    SplatLight(entry, row, run, fierce_);
  }
  coverage_.Splat(run.begin, row, entry.radius, std::span(ones_).first(run.Length()));
}

template <class Value>
void GlowLayer::SplatLight(const GlowEntry& entry, int row, Span run, Sums<Value>& sums) const {
  // These buffers fill from their start for each run, with four lights to a pixel, whereas colors_
  // and strengths_ go by column.
  Value *light = sums.lights.data(), *weight = sums.weights.data();
  for (int x = run.begin; x < run.end; ++x) {
    const AColor c = colors_[x];
    // Dim pixels lose alpha unless the glow blends: at brightness 0.25 a quarter is left with a
    // dark of 0, 0.625 with 0.5, and all of it with 1.
    const float alpha = ((1 - brightness_[x]) * entry.dark + brightness_[x]) * c.a;
    const auto strength = static_cast<Value>(entry.weight * strengths_[x]);
    for (const float value : {c.r, c.g, c.b, alpha}) *light++ = value * strength;
    *weight++ = entry.dark * strength;
  }
  sums.light.Splat(run.begin, row, entry.radius, {sums.lights.data(), light});
  // Without dark the weights are all 0, and Combine then divides by 1 and purely adds.
  if (entry.dark != 0)
    sums.weight.Splat(run.begin, row, entry.radius, {sums.weights.data(), weight});
}

BMM_Color_64 GlowLayer::Combine(int x, BMM_Color_64 pixel) const {
  const Rgba own = ToRgba(pixel);
  const Rgba light =
      ConvertLanes<float>(LoadLanes(mild_.light.Sums(x)) + LoadLanes(fierce_.light.Sums(x)));
  const auto weight = static_cast<float>(*mild_.weight.Sums(x) + *fierce_.weight.Sums(x));
  const float strength = mask_[x];
  // A weight of 1 turns an own value of 10000 and a light of 30000 into 20000; where the mask is
  // 0.5, into 15000.
  return ToPixelScreened((1 - strength) * own + strength / (weight + 1) * (own + light), pixel.a);
}

}  // namespace glintfx
