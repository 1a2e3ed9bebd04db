// The control's face: the ramp, its bevel and the key markers, drawn into a kept picture.
#include "norvik/controls/gradient_control_impl.h"

namespace norvik::gradient_control {
namespace {

// The point fills the 11 - 7 = 4 rows above the body, 1, 3, 5 and 7 pixels wide; the body is 2 * 4
// + 1 = 9 wide.
constexpr int kMarkerHalfWidth = 4, kMarkerHeight = 11, kMarkerBodyHeight = 7;
constexpr int kCheckerCell = 6;
constexpr ColorRef kSelectedMarker = Rgb(0, 255, 0);

void Fill(Dib* dib, const Rect& r, ColorRef c) {
  for (int y = r.top; y < r.bottom; ++y) {
    for (int x = r.left; x < r.right; ++x) SetDibColor(dib, x, y, c);
  }
}
void Edge(Dib* dib, const Rect& r, ColorRef topLeft, ColorRef bottomRight) {
  for (int x = r.left; x < r.right; ++x) {
    SetDibColor(dib, x, r.top, topLeft);
    SetDibColor(dib, x, r.bottom - 1, bottomRight);
  }
  for (int y = r.top; y < r.bottom; ++y) {
    SetDibColor(dib, r.left, y, topLeft);
    SetDibColor(dib, r.right - 1, y, bottomRight);
  }
  // The column loop has put topLeft in the bottom-left corner, so it is set again: both shared
  // corners belong to bottomRight.
  SetDibColor(dib, r.right - 1, r.top, bottomRight);
  SetDibColor(dib, r.left, r.bottom - 1, bottomRight);
}

}  // namespace

Size GradientControl::FaceSize() const {
  const Rect client = GetClientRect(window_);
  const Size least = LeastSize();
  return {std::max(client.Width(), least.width), std::max(client.Height(), least.height)};
}

// Two pixels stay free for the bevel. With keys the side margin is 4, half a marker, so a marker
// at position 0 covers pixels 0 to 8.
Rect GradientControl::RampArea(Size size) const {
  if (HasKeys()) return {4, 2, size.width - 4, size.height - kMarkerStrip};
  return {2, 2, size.width - 2, size.height - 2};
}

// The fraction is cut off. With keys and a width of 208, position 0.5 falls on pixel 104 and
// position 1 on 204, one past the ramp's last column.
int GradientControl::PixelOf(float p) const {
  const int w = FaceSize().width;
  return HasKeys() ? static_cast<int>(4 + p * static_cast<float>(w - 8))
                   : static_cast<int>(2 + p * static_cast<float>(w - 4));
}

float GradientControl::PositionOf(int x) const {
  const int w = FaceSize().width;
  return HasKeys() ? Clamp01(static_cast<float>(x - 4) / static_cast<float>(w - 8))
                   : Clamp01(static_cast<float>(x - 2) / static_cast<float>(w - 4));
}

void GradientControl::Redraw() {
  const Size size = FaceSize();
  // The picture is made anew when its size is wrong and drawn over otherwise. If none can be made,
  // face_ stays null and no repaint is asked for.
  if (!face_ || GetDibWidth(face_.get()) != size.width ||
      GetDibHeight(face_.get()) != size.height) {
    face_.reset(CreateDib(size.width, size.height, 24));
  }
  if (!face_) return;
  DrawFace(face_.get(), HasKeys(), HasKeys());
  InvalidateRect(window_);
}

// Sizes come from dib, so DrawInto can use another window's size. Markers are placed by PixelOf,
// which goes by this control's own window, so withMarkers needs a dib of FaceSize.
void GradientControl::DrawFace(Dib* dib, bool withKeys, bool withMarkers) const {
  const Size size{GetDibWidth(dib), GetDibHeight(dib)};
  const Rect ramp = withKeys ? RampArea(size) : Rect{2, 2, size.width - 2, size.height - 2};
  Fill(dib, {0, 0, size.width, size.height}, colors::kMenu);
  DrawBevel(dib, {ramp.left - 2, ramp.top - 2, ramp.right + 2, ramp.bottom + 2});
  DrawRamp(dib, ramp);
  if (withMarkers) {
    WithEdited([&](const auto& list) {
      for (const auto& key : list.keys) DrawMarker(dib, key);
    });
  }
}

void GradientControl::DrawBevel(Dib* dib, const Rect& outer) const {
  const Rect inner{outer.left + 1, outer.top + 1, outer.right - 1, outer.bottom - 1};
  if (Shows(GCS_HIGHLIGHT)) {
    Edge(dib, outer, colors::kHighlight, colors::kHighlight);
    Edge(dib, inner, colors::kHighlight, colors::kHighlight);
  } else {
    Edge(dib, outer, colors::kButtonShadow, colors::kButtonHighlight);
    Edge(dib, inner, colors::kDarkShadow, colors::kLight);
  }
}

void GradientControl::DrawRamp(Dib* dib, const Rect& ramp) const {
  if (!enabled_) return Fill(dib, ramp, colors::kButtonFace);
  const int n = ramp.Width();
  for (int i = 0; i < n; ++i) {
    // Divided by n, not n - 1: of 200 columns the last shows 0.995, so position 1 itself is not
    // drawn.
    const float p = static_cast<float>(i) / static_cast<float>(n);
    // A list that is not shown counts as white or opaque, so an alpha-only ramp shows alpha as
    // white over the background.
    Color color = kWhite;
    float alpha = 1;
    if (Shows(GCS_COLOR)) color = colors_->Evaluate(p);
    if (Shows(GCS_ALPHA)) alpha = alphas_->Evaluate(p);
    alpha = Clamp01(alpha);
    for (int j = 0; j < ramp.Height(); ++j) {
      // Cells alternate along both axes: at i = 7, j = 0 the sum is 1, white; at i = 7, j = 7 it
      // is 2, black. Without the style the background is black.
      const bool white = Shows(GCS_CHECKER) && (i / kCheckerCell + j / kCheckerCell) % 2 == 1;
      const float back = white ? 1.f : 0.f;
      const auto blend = [&](float c) { return Channel((1 - alpha) * back + alpha * Clamp01(c)); };
      SetDibColor(dib, ramp.left + i, ramp.top + j,
                  Rgb(blend(color.r), blend(color.g), blend(color.b)));
    }
  }
}

template <class Key>
void GradientControl::DrawMarker(Dib* dib, const Key& key) const {
  const int height = GetDibHeight(dib);
  const int width = GetDibWidth(dib);
  // Keeps the whole body inside the picture: at width 208 position 1 gives 204 and is moved to
  // 203, so the body ends at pixel 207. The clamp needs a width of at least 9.
  const int cx = std::clamp(PixelOf(key.position), 4, width - 5);
  const bool selected = std::ranges::find(selection_, key.id) != selection_.end();
  const ColorRef fill = selected ? kSelectedMarker : colors::kButtonFace;
  const int top = height - kMarkerHeight;
  const int bodyTop = height - kMarkerBodyHeight;
  // The point: one pixel at the tip, two more each row down.
  for (int row = 0; top + row < bodyTop; ++row) {
    for (int dx = -row; dx <= row; ++dx) {
      const ColorRef c = dx == -row  ? colors::kButtonHighlight
                         : dx == row ? colors::kDarkShadow
                                     : fill;
      SetDibColor(dib, cx + dx, top + row, c);
    }
  }
  for (int y = bodyTop; y < height; ++y) {
    for (int dx = -kMarkerHalfWidth; dx <= kMarkerHalfWidth; ++dx) {
      ColorRef c = fill;
      if (dx == -kMarkerHalfWidth) c = colors::kButtonHighlight;
      if (dx == kMarkerHalfWidth || y == height - 1) c = colors::kDarkShadow;
      SetDibColor(dib, cx + dx, y, c);
    }
  }
}

void GradientControl::Paint() {
  // Only a wrong size or a lacking picture is noticed here; a change of keys or style must go
  // through Redraw to be seen.
  if (!face_ || GetDibWidth(face_.get()) != FaceSize().width ||
      GetDibHeight(face_.get()) != FaceSize().height) {
    Redraw();
  }
  if (!face_) return;
  DeviceContext dc(window_);
  DrawDib(dc, face_.get());
}

// Draws into a picture of its own in target's size, leaving face_ alone, without the key margins
// or markers.
void GradientControl::DrawInto(WindowHandle target) const {
  const Rect client = GetClientRect(target);
  const OwnedDib dib(CreateDib(std::max(client.Width(), kLeastSize.width),
                               std::max(client.Height(), kLeastSize.height), 24));
  if (!dib) return;
  DrawFace(dib.get(), false, false);
  DeviceContext dc(target);
  DrawDib(dc, dib.get());
}

}  // namespace norvik::gradient_control
