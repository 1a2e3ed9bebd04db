/*
 * Stores a picture as rows of pixels in one array, with optional planes for further channels
 * beside it. ForEachChannel is the one list that ties a channel's bit to its plane and empty
 * value, and the size, presence and creation of channels all go through it. Pixel access works on
 * runs within a single row, which Holds checks before anything is copied.
 */
#include "host/sdk/bitmap.h"

namespace host {
namespace {

// Visits each channel's bit, its plane, and what it holds where there is no object.
template <class Planes, class Visit>
void ForEachChannel(Planes& planes, Visit visit) {
  // A new channel belongs in this list, or the three methods that use it will not see it.
  visit(kChannelZ, planes.z, kEmptyDepth);
  visit(kChannelMtlID, planes.mtlID, std::uint8_t{});
  visit(kChannelNodeID, planes.nodeID, std::uint16_t{});
  visit(kChannelNormal, planes.normal, Point3{});
  visit(kChannelRealPixel, planes.realPixel, RealPixel{});
  visit(kChannelCoverage, planes.coverage, std::uint8_t{});
  visit(kChannelBackground, planes.background, Color24{});
  visit(kChannelRenderID, planes.renderID, kNoRenderID);
}

}  // namespace

// Negative sizes become 0, which gives a picture without pixels.
Bitmap::Bitmap(int width, int height, float aspect)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      aspect_(aspect),
      pixels_(std::size_t(width_) * height_) {}

// In a picture 10 wide, a run from x = 8 may hold 2 pixels. x may equal the width for an empty
// run. The tests on x come first, since a negative width_ - x would turn into a huge unsigned
// number.
bool Bitmap::Holds(int x, int y, std::size_t count) const {
  return x >= 0 && x <= width_ && y >= 0 && y < height_ && count <= std::size_t(width_ - x);
}

bool Bitmap::GetPixels(int x, int y, std::span<BMM_Color_64> pixels) const {
  if (!Holds(x, y, pixels.size())) return false;
  std::ranges::copy(Pixels().subspan(std::size_t(y) * width_ + x, pixels.size()), pixels.begin());
  return true;
}

bool Bitmap::PutPixels(int x, int y, std::span<const BMM_Color_64> pixels) {
  if (!Holds(x, y, pixels.size())) return false;
  std::ranges::copy(pixels, Pixels().subspan(std::size_t(y) * width_ + x).begin());
  return true;
}

bool Bitmap::Get16Gray(int x, int y, std::span<std::uint16_t> grays) const {
  if (!Holds(x, y, grays.size())) return false;
  // A plain mean that rounds down and ignores alpha: 300, 600 and 900 give 600.
  std::ranges::transform(Pixels().subspan(std::size_t(y) * width_ + x, grays.size()), grays.begin(),
                         [](BMM_Color_64 p) { return std::uint16_t((p.r + p.g + p.b) / 3); });
  return true;
}

std::size_t Bitmap::BytesPerPixel(unsigned channels) {
  std::size_t bytes = sizeof(BMM_Color_64);
  GBuffer planes;
  ForEachChannel(planes, [&](unsigned bit, const auto& plane, auto /*empty*/) {
    // sizeof does not evaluate plane[0], so the planes can stay empty.
    if (channels & bit) bytes += sizeof(plane[0]);
  });
  return bytes;
}

unsigned Bitmap::ChannelsPresent() const {
  unsigned present = 0;
  ForEachChannel(channels_, [&](unsigned bit, const auto& plane, auto /*empty*/) {
    // A plane counts as present once it has elements, so a picture without pixels reports no
    // channels.
    if (!plane.empty()) present |= bit;
  });
  return present;
}

void Bitmap::CreateChannels(unsigned channels) {
  ForEachChannel(channels_, [&](unsigned bit, auto& plane, auto empty) {
    // A plane that exists keeps its contents; only a missing one is filled with its empty value.
    if ((channels & bit) && plane.empty()) plane.assign(pixels_.size(), empty);
  });
}

}  // namespace host
