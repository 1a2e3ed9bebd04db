/*
 * Draws the small pictures of the rollups' buttons from filled and stroked shapes, so no image
 * files are needed. Each private function builds one picture of a fixed size, and shapes drawn
 * later cover earlier ones. The public functions at the end gather the pictures into lists, whose
 * order the buttons rely on.
 */
#include "emberveil/ui/button_pictures.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace emberveil {
namespace {

using desktop::Ink, desktop::Picture, desktop::PointF;

constexpr int kSettingsSize = 22;
constexpr int kSwitchWidth = 15, kSwitchHeight = 14;

constexpr Ink kOutline{0.2f, 0.2f, 0.22f};
constexpr Ink kFolder{0.95f, 0.76f, 0.3f};
constexpr Ink kDisk{0.25f, 0.4f, 0.75f};
constexpr Ink kLabel{0.95f, 0.95f, 0.95f};
constexpr Ink kArrow{0.2f, 0.55f, 0.25f};

Picture Load() {
  return Picture(kSettingsSize, kSettingsSize)
      .FillRect({2.5f, 5.5f}, {9.5f, 8.5f}, kFolder, 1)
      .FillRect({2.5f, 7.5f}, {19.5f, 18.5f}, kFolder, 1)
      .StrokeRect({2.5f, 7.5f}, {19.5f, 18.5f}, kOutline, 1, 1)
      .FillPolygon({{5, 11}, {21, 11}, {18, 18.5f}, {2.5f, 18.5f}}, {1, 0.86f, 0.5f})
      .Polyline({{5, 11}, {21, 11}, {18, 18.5f}, {2.5f, 18.5f}, {5, 11}}, kOutline);
}

Picture Save() {
  return Picture(kSettingsSize, kSettingsSize)
      .FillRect({3.5f, 3.5f}, {18.5f, 18.5f}, kDisk, 1.5f)
      .StrokeRect({3.5f, 3.5f}, {18.5f, 18.5f}, kOutline, 1, 1.5f)
      .FillRect({6.5f, 3.5f}, {15.5f, 9.5f}, kLabel)
      .FillRect({12, 4.5f}, {14, 8.5f}, kDisk)
      .FillRect({6.5f, 12.5f}, {15.5f, 18.5f}, {0.85f, 0.85f, 0.85f});
}

// A circle of arrows, three quarters round, with its head at the top.
Picture Reset() {
  // The 25 points run from -90 to 180 degrees in steps of 11.25. The first is (11, 4.5), straight
  // above the centre, and the last is (4.5, 11), to its left.
  std::vector<PointF> arc;
  constexpr float kCentre = 11, kRadius = 6.5f;
  for (int i = 0; i <= 24; ++i) {
    const float angle = std::numbers::pi_v<float> * (-0.5f + 1.5f * i / 24);
    arc.push_back({kCentre + kRadius * std::cos(angle), kCentre + kRadius * std::sin(angle)});
  }
  // The arrow head is centred on y = 4.5, the height at which the arc begins, and points left,
  // away from it.
  return Picture(kSettingsSize, kSettingsSize)
      .Polyline(arc, kArrow, 2.5f)
      .FillPolygon({{7, 1.5f}, {7, 7.5f}, {2, 4.5f}}, kArrow);
}

Picture Eye(bool open) {
  Picture eye(kSwitchWidth, kSwitchHeight);
  if (!open) {
    return eye.Polyline({{1.5f, 6}, {4.5f, 8.5f}, {10.5f, 8.5f}, {13.5f, 6}}, kOutline, 1.5f);
  }
  // The fill takes the six corners as they are, while the line repeats the first one to close the
  // outline.
  return eye
      .FillPolygon({{1, 7}, {4, 3.5f}, {11, 3.5f}, {14, 7}, {11, 10.5f}, {4, 10.5f}}, {1, 1, 1})
      .Polyline({{1, 7}, {4, 3.5f}, {11, 3.5f}, {14, 7}, {11, 10.5f}, {4, 10.5f}, {1, 7}}, kOutline)
      .FillCircle({7.5f, 7}, 2.5f, kDisk)
      .FillCircle({7.5f, 7}, 1, kOutline);
}

Picture Squares(bool checkered) {
  Picture squares(kSwitchWidth, kSwitchHeight);
  squares.FillRect({1.5f, 1.5f}, {13.5f, 12.5f}, {0.55f, 0.55f, 0.58f});
  if (checkered) {
    for (int row = 0; row < 3; ++row) {
      // Rows 0 and 2 lighten columns 0 and 2, row 1 only column 1, which makes five light cells on
      // the grey ground.
      for (int column = row % 2; column < 3; column += 2) {
        // A cell is a third of the 12 x 11 square, 4 wide and 11/3 high. The division is in
        // floats, as whole numbers would give 3 and leave a strip below the last row.
        const float x = 1.5f + 4 * column, y = 1.5f + 11.f / 3 * row;
        squares.FillRect({x, y}, {x + 4, y + 11.f / 3}, {0.95f, 0.95f, 0.95f});
      }
    }
  }
  // The outline comes last so that the light cells don't cover it.
  return squares.StrokeRect({1.5f, 1.5f}, {13.5f, 12.5f}, kOutline);
}

}  // namespace

// GlobalsDlg::SetUpButtons picks these by index, so the order must match its table of buttons.
desktop::ImageList SettingsButtonPictures() { return {Load(), Save(), Reset()}; }
desktop::ImageList PreviewSwitchPictures() { return {Eye(false), Eye(true)}; }
desktop::ImageList CheckerSwitchPictures() { return {Squares(false), Squares(true)}; }

}  // namespace emberveil
