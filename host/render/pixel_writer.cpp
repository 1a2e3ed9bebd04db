/*
 * Turns the fragments of a pixel into its colour and, where the bitmap has them, its channel
 * values. Each fragment first goes through Look, where the atmosphere may change its colour and
 * say how much shows through. A single fragment is written directly; several are summed by share,
 * clamped for the picture and nearly unclamped for the channels. What the channels say of the
 * object comes from the front fragment alone. Write sets the pixel on the shared context before it
 * looks at a fragment.
 */
#include "host/render/pixel_writer.h"

namespace host {
namespace {

// Leaves filters the room to add up and scale unclamped colours.
constexpr float kBrightest = 1e20f;

float Finite(float value) {
  // Only a NaN differs from itself, and it becomes 0; an infinity is clamped to the limit.
  return value == value ? std::clamp(value, -kBrightest, kBrightest) : 0;
}

Color Finite(Color c) { return {Finite(c.r), Finite(c.g), Finite(c.b)}; }

Color Clamped(Color c) {
  c.ClampMinMax();
  return c;
}

template <class Level>
Level Quantize(float value) {
  constexpr float kFull = std::numeric_limits<Level>::max();
  // With 0 as its first argument, std::max gives 0 for a NaN. The half rounds to the nearest
  // level: 0.5 in 8 bits is 127.5 + 0.5, so 128, and 1 stays at 255.
  return static_cast<Level>(std::min(std::max(0.f, value), 1.f) * kFull + 0.5f);
}

BMM_Color_64 ToPixel(Color c, float alpha) {
  constexpr auto level = Quantize<std::uint16_t>;
  return {level(c.r), level(c.g), level(c.b), level(alpha)};
}

Color24 ToColor24(Color c) {
  constexpr auto level = Quantize<std::uint8_t>;
  return {level(c.r), level(c.g), level(c.b)};
}

}  // namespace

PixelWriter::PixelWriter(Bitmap& bitmap, FragmentContext& context, const RendParams& params)
    : bitmap_(bitmap),
      hasChannels_(bitmap.ChannelsPresent() != 0),
      context_(context),
      atmosphere_(params.atmosphere && params.atmosphere->NumSubs() > 0 ? params.atmosphere
                                                                        : nullptr),
      background_(params.background) {}

inline PixelWriter::Seen PixelWriter::Look(const Fragment& fragment) {
  const bool isBG = !fragment.instance;
  // An object counts as solid here even when it is see-through, since its opacity is already in
  // its share.
  if (!atmosphere_) return {fragment.color, isBG ? 1.f : 0.f};

  // The atmosphere changes both in place; the mean of the three transparencies then serves as one.
  Color color = fragment.color, trans = isBG ? kWhite : kBlack;
  context_.SetFragment(fragment);
  atmosphere_->Shade(context_, {}, context_.P(), color, trans, isBG);
  return {color, (trans.r + trans.g + trans.b) / 3};
}

void PixelWriter::Write(IPoint2 pixel, std::span<const Fragment> fragments) {
  const std::size_t index = std::size_t(pixel.y) * bitmap_.Width() + pixel.x;
  const Fragment& front = fragments.front();
  context_.SetPixel(pixel);
  const Seen first = Look(front);
  if (fragments.size() == 1) {
    bitmap_.Pixels()[index] = ToPixel(first.color, 1 - first.transparency);
    if (!hasChannels_) return;
    // Nothing was gathered behind a lone object, so its background plane gets the plain background
    // colour.
    return WriteChannels(index, front, first.color, front.instance ? background_ : first.color);
  }

  // Fragments are clamped one by one: otherwise a sliver of a very bright object would fill the
  // pixel, and its edge would be as jagged as without anti-aliasing.
  Color real = Finite(first.color) * front.share, behind;
  float transparency = first.transparency * front.share, behindShare = 0;
  for (const Fragment& fragment : fragments.subspan(1)) {
    const Seen seen = Look(fragment);
    real += Finite(seen.color) * fragment.share;
    behind += Clamped(seen.color) * fragment.share;
    transparency += seen.transparency * fragment.share;
    behindShare += fragment.share;
  }
  bitmap_.Pixels()[index] = ToPixel(Clamped(first.color) * front.share + behind, 1 - transparency);
  // `behind` is weighted by share, and the division makes it a mean: grey 0.8 with a share of 0.25
  // adds 0.2, and 0.2 / 0.25 is 0.8 again.
  if (hasChannels_) WriteChannels(index, front, real, behind / behindShare);
}

void PixelWriter::WriteChannels(std::size_t index, const Fragment& front, Color real,
                                Color behind) {
  GBuffer& planes = bitmap_.Channels();
  const Instance* object = front.instance;
  if (!planes.z.empty()) planes.z[index] = object ? -front.hit.t : kEmptyDepth;
  if (!planes.mtlID.empty()) planes.mtlID[index] = front.effectsID;
  if (!planes.nodeID.empty()) planes.nodeID[index] = object ? object->objectID : 0;
  if (!planes.normal.empty()) planes.normal[index] = front.normal;
  if (!planes.realPixel.empty()) planes.realPixel[index] = Finite(real);
  if (!planes.coverage.empty()) {
    // A share below 1/510 would round to 0, the value for no object, so it is kept at 1.
    planes.coverage[index] = object ? std::max<int>(Quantize<std::uint8_t>(front.share), 1) : 0;
  }
  if (!planes.background.empty()) planes.background[index] = ToColor24(behind);
  if (!planes.renderID.empty()) {
    planes.renderID[index] = object ? std::min<int>(object->nodeID, kNoRenderID) : kNoRenderID;
  }
}

}  // namespace host
