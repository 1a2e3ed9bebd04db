/*
 * Paints the button and tree pictures at run time from simple shapes and from functions of the
 * pixel position. An element picture is chosen by Element, drawn once, and turned by Switch into
 * its three button states. Small symbols are instead drawn once for each of two inks and laid on a
 * matching face. Shapes are painted in call order, so later ones cover earlier ones, and the order
 * of the pictures in a returned list is what callers index by.
 */
#include "glintfx/flare/ui/button_pictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace glintfx {
namespace {

using desktop::Ink;
using desktop::Picture;
using desktop::PointF;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kSwitchSize = 40;
constexpr float kMid = kSwitchSize / 2.f;

const Ink kNight{0.04f, 0.05f, 0.1f};
const Ink kFrame{0.35f, 0.38f, 0.45f};
const Ink kDark{0.15f, 0.15f, 0.18f};
const Ink kPaper{0.96f, 0.96f, 0.92f};
const Ink kFolder{0.93f, 0.75f, 0.3f};
const Ink kPlus{0.1f, 0.6f, 0.15f};
const Ink kCross{0.8f, 0.12f, 0.1f};

// A soft disc of light whose brightness falls with the distance from the centre.
Ink Light(Ink color, float strength) {
  // The second term grows with the square of the strength and lifts the weaker channels, so the
  // light turns paler toward its centre. A channel of 0.25 gives 0.7 at strength 1 but only about
  // 0.24 at strength 0.5. Strengths from 0 to 1 keep a colour of that range within it.
  return {color.r * strength + (1 - color.r) * strength * strength * 0.6f,
          color.g * strength + (1 - color.g) * strength * strength * 0.6f,
          color.b * strength + (1 - color.b) * strength * strength * 0.6f, 1};
}

// Falls from 1 at distance 0 to 0 at the radius, along a square: half way out it is 0.25. The
// distance must not be negative and the radius must be above 0.
float Falloff(float distance, float radius) {
  const float d = distance / radius;
  // Without the cut-off the square would rise again outside the radius, back to 1 at twice the
  // radius.
  return d >= 1 ? 0 : (1 - d) * (1 - d);
}

Picture Glow() {
  return Picture(kSwitchSize, kSwitchSize).Shade([](float x, float y) {
    return Light({1, 0.85f, 0.5f}, Falloff(std::hypot(x - kMid, y - kMid), 15));
  });
}

Picture OuterGlow() {
  Picture picture(kSwitchSize, kSwitchSize);
  picture.Shade([](float x, float y) {
    const float r = std::hypot(x - kMid, y - kMid);
    // A straight slope from 0.55 to 0, which stays brighter far out than the square of Falloff
    // would. At r = 9.5 it is 0.275. Past 19 it would go negative, hence the test.
    const float halo = r > 19 ? 0 : 0.55f * (1 - r / 19);
    return Light({1, 0.25f, 0.15f}, halo);
  });
  return picture.FillCircle({kMid, kMid}, 3, Ink(1, 1, 0.9f));
}

Picture AnamorphicStreaks() {
  Picture picture(kSwitchSize, kSwitchSize);
  picture.Shade([](float x, float y) {
    const float across = std::abs(y - kMid), along = std::abs(x - kMid);
    // The test must come before the root, which past 19 would be taken of a negative number. Along
    // the streak the light fades slowly, and across it the light is gone 4 pixels from the axis.
    const float streak = along > 19 ? 0 : std::sqrt(1 - along / 19) * Falloff(across, 4);
    // The factor widens the bright core: streak values above about 0.71 all reach the limit of 1,
    // beyond which Light would overshoot.
    return Light({0.25f, 0.5f, 1}, std::min(1.4f * streak, 1.f));
  });
  return picture.FillCircle({kMid, kMid}, 2.5f, Ink(0.85f, 0.9f, 1));
}

Picture RandomStreaks() {
  Picture picture(kSwitchSize, kSwitchSize);
  picture.Fill({0, 0, 0});
  // Rays of uneven length at uneven angles, always the same.
  const float lengths[] = {17, 9, 13, 6, 18, 11, 7, 15, 10, 14, 5, 16};
  const float angles[] = {0.1f, 0.5f, 1.2f, 1.5f, 2.0f, 2.6f, 3.0f, 3.5f, 4.1f, 4.6f, 5.2f, 5.8f};
  // The count is the length of both arrays, so a further ray needs an entry in each and a higher
  // limit here. The longest ray, 18, stays inside the 20 pixels from the middle to the edge.
  for (int i = 0; i < 12; ++i) {
    const PointF end{kMid + lengths[i] * std::cos(angles[i]),
                     kMid + lengths[i] * std::sin(angles[i])};
    picture.Line({kMid, kMid}, end, Ink(0.95f, 0.9f, 0.7f, 0.85f), 1);
  }
  return picture.FillCircle({kMid, kMid}, 2.5f, Ink(1, 1, 0.9f));
}

Picture InterferenceStreaks() {
  Picture picture(kSwitchSize, kSwitchSize);
  picture.Shade([](float x, float y) {
    const float dx = x - kMid, dy = y - kMid;
    const float r = std::hypot(dx, dy);
    // Gives 14 rays, about 26 degrees apart, with values from 0 to 1. The multiplier must be
    // whole, or a seam would show where the angle jumps from pi to -pi.
    const float bands = 0.5f + 0.5f * std::cos(std::atan2(dy, dx) * 14);
    return Light({0.96f, 0.69f, 0.27f}, bands * Falloff(r, 19) * 0.9f);
  });
  return picture;
}

Picture StarFilter() {
  Picture picture(kSwitchSize, kSwitchSize);
  picture.Fill({0, 0, 0});
  for (int i = 0; i < 6; ++i) {
    // The spikes stand 60 degrees apart and are turned by 15, at 15, 75, 135 and so on, so that
    // none lies along a row or column of pixels.
    const float a = i * kPi / 3 + kPi / 12;
    const PointF tip{kMid + 18 * std::cos(a), kMid + 18 * std::sin(a)};
    // The base of a spike is 5 pixels wide, at right angles to its direction and centred on the
    // middle. The disc of radius 3.5 drawn at the end covers all the bases.
    const PointF side1{kMid + 2.5f * std::cos(a + kPi / 2), kMid + 2.5f * std::sin(a + kPi / 2)};
    const PointF side2{kMid + 2.5f * std::cos(a - kPi / 2), kMid + 2.5f * std::sin(a - kPi / 2)};
    picture.FillPolygon({side1, tip, side2}, Ink(0.8f, 0.9f, 1));
  }
  return picture.FillCircle({kMid, kMid}, 3.5f, Ink(1, 1, 1));
}

Picture CentralRing() {
  Picture picture(kSwitchSize, kSwitchSize);
  picture.Shade([](float x, float y) {
    const float r = std::hypot(x - kMid, y - kMid);
    // The distance is measured from a circle of radius 12, not from the middle. The ring has full
    // strength at 12, a quarter at 10 and 14, and none within 8 or beyond 16.
    return Light({1, 0.2f, 0.2f}, Falloff(std::abs(r - 12), 4));
  });
  return picture.FillCircle({kMid, kMid}, 2, Ink(1, 1, 0.9f));
}

Picture LensReflections() {
  Picture picture(kSwitchSize, kSwitchSize);
  picture.Fill({0, 0, 0});
  // Discs of several sizes and colours along the axis through the centre of the lens.
  const struct {
    // One number serves as both x and y, which puts the discs on the diagonal.
    float at, radius;
    Ink ink;
  } discs[] = {{6, 3, {1, 1, 0.8f}},
               {13, 5, {0.3f, 0.9f, 0.4f, 0.75f}},
               {21, 3, {0.9f, 0.4f, 0.9f, 0.75f}},
               {30, 7, {0.3f, 0.6f, 1, 0.6f}}};
  for (const auto& disc : discs) {
    // The shift of 2 keeps the row of discs clear of both corners: the last one, at 30 with radius
    // 7, ends at 39 of 40.
    picture.FillCircle({disc.at + 2, disc.at + 2}, disc.radius, disc.ink);
  }
  return picture;
}

Picture FractalTempest() {
  return Picture(kSwitchSize, kSwitchSize).Shade([](float x, float y) {
    const float dx = x - kMid, dy = y - kMid;
    const float r = std::hypot(dx, dy);
    // The angle jumps from pi to -pi on the left side. The waves below multiply it by whole
    // numbers only, so the outline and the swirl close there without a seam.
    const float a = std::atan2(dy, dx);
    // A few octaves of waves give the cloud its ragged edge.
    const float rim =
        13 + 2.5f * std::sin(a * 5) + 1.5f * std::sin(a * 11 + 1) + 0.8f * std::sin(a * 23 + 2);
    // Ranges from 0.5 to 1. Subtracting three times the angle from a term in the radius bends the
    // waves into three spiral arms. The rim above stays between 8.2 and 17.8, so it is inside the
    // picture and can be divided by.
    const float swirl = 0.75f + 0.25f * std::sin(r * 0.9f - a * 3);
    return Light({1, 0.55f, 0.2f}, r >= rim ? 0 : swirl * (1 - r / rim));
  });
}

Picture Element(ElementPicture element) {
  switch (element) {
    case ElementPicture::Glow:
      return Glow();
    case ElementPicture::OuterGlow:
      return OuterGlow();
    case ElementPicture::AnamorphicStreaks:
      return AnamorphicStreaks();
    case ElementPicture::RandomStreaks:
      return RandomStreaks();
    case ElementPicture::InterferenceStreaks:
      return InterferenceStreaks();
    case ElementPicture::StarFilter:
      return StarFilter();
    case ElementPicture::CentralRing:
      return CentralRing();
    case ElementPicture::LensReflections:
      return LensReflections();
    case ElementPicture::FractalTempest:
      return FractalTempest();
  }
  // Reached only by a value that is none of the enumerators, which gets an empty picture.
  return {};
}

// The element on a night sky; switched off it is dimmed behind a dark veil.
desktop::ImageList Switch(const Picture& element) {
  Picture on(kSwitchSize, kSwitchSize);
  on.Fill(kNight).Draw(element);
  // The half pixels run the line through the middle of the outermost pixels, from 0.5 to 39.5.
  on.StrokeRect({0.5f, 0.5f}, {kSwitchSize - 0.5f, kSwitchSize - 0.5f}, Ink(1, 0.85f, 0.3f));
  Picture off(kSwitchSize, kSwitchSize);
  // The veil goes over the element but under the frame, which is stroked afterwards and so keeps
  // its full colour.
  off.Fill(kNight).Draw(element).Fill(Ink(0, 0, 0, 0.6f));
  off.StrokeRect({0.5f, 0.5f}, {kSwitchSize - 0.5f, kSwitchSize - 0.5f}, kFrame);
  return {off, on, off.Greyed()};
}

constexpr int kSmallWidth = 17, kSmallHeight = 15;

// Draws the symbol without a ground of its own; SmallButtonPictures lays it on a button face. The
// ink is the caller's, so that one drawing serves both states.
Picture SmallSymbol(SmallPicture symbol, Ink ink) {
  Picture p(kSmallWidth, kSmallHeight);
  switch (symbol) {
    case SmallPicture::GlowBehindObjects:
      // A glow that shows round the edge of a box in front of it.
      p.FillCircle({10, 6}, 5, Ink(1, 0.8f, 0.3f));
      // Painted after the glow, so the box hides the glow's lower left part. The glow keeps its
      // own colour whatever the ink.
      p.FillRect({2, 6}, {10, 13}, ink);
      break;
    case SmallPicture::Static:
      // A pin: the flare stays where it is.
      p.FillCircle({8.5f, 4.5f}, 3.5f, ink);
      p.Line({8.5f, 7}, {8.5f, 14}, ink, 1.5f);
      break;
    case SmallPicture::NoScale:
      // Two arrows held apart by bars: the size does not follow the distance.
      p.Line({2.5f, 2}, {2.5f, 13}, ink, 1.5f).Line({14.5f, 2}, {14.5f, 13}, ink, 1.5f);
      p.Line({4, 7.5f}, {13, 7.5f}, ink, 1.5f);
      p.FillPolygon({{4, 7.5f}, {7, 5}, {7, 10}}, ink)
          .FillPolygon({{13, 7.5f}, {10, 5}, {10, 10}}, ink);
      break;
    case SmallPicture::AlwaysOn:
      // A sun that no object hides.
      p.FillCircle({8.5f, 7.5f}, 3, ink);
      for (int i = 0; i < 8; ++i) {
        // Eight rays, 45 degrees apart, run from 4.5 to 6.5 from the centre. That leaves a gap of
        // 1.5 round the disc, and the topmost ray ends at y = 1, still inside the picture.
        const float a = i * kPi / 4;
        p.Line({8.5f + 4.5f * std::cos(a), 7.5f + 4.5f * std::sin(a)},
               {8.5f + 6.5f * std::cos(a), 7.5f + 6.5f * std::sin(a)}, ink, 1.2f);
      }
      break;
    case SmallPicture::Selectable:
      // An arrow cursor.
      p.FillPolygon({{5, 1}, {5, 13}, {8, 10}, {10.5f, 14}, {12, 13}, {9.5f, 9}, {13, 9}}, ink);
      break;
  }
  return p;
}

Picture ButtonFace(int width, int height, Ink face) {
  Picture p(width, height);
  return p.FillRect({0, 0}, {float(width), float(height)}, face, 2);
}

}  // namespace

desktop::ImageList ElementSwitchPictures(ElementPicture element) {
  return Switch(Element(element));
}

desktop::ImageList SmallButtonPictures(SmallPicture symbol) {
  // Face and ink both change with the state, so the symbol is drawn anew for each instead of being
  // veiled as the element switches are.
  Picture off = ButtonFace(kSmallWidth, kSmallHeight, Ink(0.82f, 0.82f, 0.8f));
  off.Draw(SmallSymbol(symbol, Ink(0.3f, 0.3f, 0.32f)));
  Picture on = ButtonFace(kSmallWidth, kSmallHeight, Ink(0.98f, 0.82f, 0.35f));
  on.Draw(SmallSymbol(symbol, Ink(0.05f, 0.05f, 0.1f)));
  return {off, on, off.Greyed()};
}

desktop::ImageList FileButtonPictures() {
  Picture load(22, 22);
  // An open folder with an arrow out of it.
  load.FillRect({2, 7}, {19, 19}, kFolder, 1).StrokeRect({2.5f, 7.5f}, {18.5f, 18.5f}, kDark);
  // Last, because the shaft reaches down to y = 12 and must lie over the folder, which starts at
  // 7.
  load.FillPolygon({{11, 1}, {16, 6}, {13, 6}, {13, 12}, {9, 12}, {9, 6}, {6, 6}}, kPlus);
  Picture save(22, 22);
  // A disk with its label and shutter.
  save.FillRect({2, 2}, {20, 20}, Ink(0.2f, 0.3f, 0.6f), 1.5f);
  save.FillRect({5, 2}, {17, 9}, kPaper).FillRect({13, 3}, {15, 8}, kDark);
  save.FillRect({5, 12}, {17, 19}, Ink(0.75f, 0.75f, 0.78f));
  return {load, save};
}

desktop::ImageList GroupButtonPictures() {
  auto plusAt = [](Picture& p, float x, float y) {
    // The arms reach 3.5 to each side: at (17, 5) the plus spans x from 13.5 to 20.5. It overlaps
    // the shape beside it and therefore has to be drawn after it.
    p.Line({x - 3.5f, y}, {x + 3.5f, y}, kPlus, 2).Line({x, y - 3.5f}, {x, y + 3.5f}, kPlus, 2);
  };
  Picture group(22, 20);
  group.FillRect({1, 5}, {15, 16}, kFolder, 1).StrokeRect({1.5f, 5.5f}, {14.5f, 15.5f}, kDark);
  plusAt(group, 17, 5);
  Picture reflection(22, 20);
  reflection.FillCircle({8, 11}, 6, Ink(0.3f, 0.6f, 1)).StrokeCircle({8, 11}, 6, kDark);
  plusAt(reflection, 17, 5);
  Picture copy(22, 20);
  // The disc at the back is partly transparent and comes first, so that the full one overlaps it
  // and reads as lying in front.
  copy.FillCircle({7, 8}, 5.5f, Ink(0.3f, 0.6f, 1, 0.7f)).StrokeCircle({7, 8}, 5.5f, kDark);
  copy.FillCircle({14, 12}, 5.5f, Ink(0.3f, 0.6f, 1)).StrokeCircle({14, 12}, 5.5f, kDark);
  Picture remove(22, 20);
  remove.Line({5, 4}, {17, 16}, kCross, 2.5f).Line({17, 4}, {5, 16}, kCross, 2.5f);
  // GroupButton counts from 0 in this same order; change the two together.
  return {group, reflection, copy, remove};
}

desktop::ImageList TreePictures() {
  Picture closed(16, 13);
  closed.FillRect({1, 1}, {7, 4}, kFolder, 1).FillRect({1, 3}, {15, 12}, kFolder, 1);
  closed.StrokeRect({1.5f, 3.5f}, {14.5f, 11.5f}, kDark);
  Picture open(16, 13);
  open.FillRect({1, 1}, {7, 4}, kFolder, 1).FillRect({1, 3}, {13, 12}, Ink(0.75f, 0.58f, 0.2f), 1);
  // The slanted front flap covers the lower part of the darker back, which is what tells this
  // folder from the closed one.
  open.FillPolygon({{3, 6}, {16, 6}, {13, 12}, {1, 12}}, kFolder);
  Picture reflection(16, 13);
  reflection.FillCircle({8, 6.5f}, 5, Ink(0.3f, 0.6f, 1)).StrokeCircle({8, 6.5f}, 5, kDark);
  // The order has to match TreePicture.
  return {closed, open, reflection};
}

}  // namespace glintfx
