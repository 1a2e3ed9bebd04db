#include "host/render/thin_faces.h"

namespace host {
namespace {

// A face wider than a pixel's diagonal is met by a centre in each row or column that it crosses.
constexpr double kThinWidth = 1.5;

// Corners close to the eye's plane lie very far off the screen.
struct ScreenPoint {
  double x, y;
};

class Mask {
 public:
  Mask(int width, int height)
      : width_(width), height_(height), marks_(std::size_t(width) * height) {}

  // Marks the line and the pixels to either side of it, stepping along its longer axis.
  void MarkLine(ScreenPoint a, ScreenPoint b) {
    const bool steep = std::abs(b.y - a.y) > std::abs(b.x - a.x);
    if (steep) a = {a.y, a.x}, b = {b.y, b.x};
    if (a.x > b.x) std::swap(a, b);
    const int length = steep ? height_ : width_, breadth = steep ? width_ : height_;
    const double slope = b.x > a.x ? (b.y - a.y) / (b.x - a.x) : 0;

    const int last = std::min(TruncToInt(b.x + 1), length - 1);
    for (int along = std::max(TruncToInt(a.x), 0); along <= last; ++along) {
      const double centre = a.y + slope * (along - a.x);
      const int end = std::min(TruncToInt(centre + kThinWidth + 1), breadth);
      for (int across = std::max(TruncToInt(centre - kThinWidth + 1), 0); across < end; ++across) {
        const IPoint2 pixel = steep ? IPoint2{across, along} : IPoint2{along, across};
        marks_[std::size_t(pixel.y) * width_ + pixel.x] = true;
      }
    }
  }

  std::vector<bool> Take() { return std::move(marks_); }

 private:
  int width_, height_;
  std::vector<bool> marks_;
};

void MarkIfThin(std::array<ScreenPoint, 3> corners, Mask& mask) {
  auto& [a, b, c] = corners;
  const auto distance = [](ScreenPoint p, ScreenPoint q) {
    return std::hypot(q.x - p.x, q.y - p.y);
  };
  // Makes ab the longest side, over which the face's height is its width.
  if (distance(a, c) > distance(a, b)) std::swap(b, c);
  if (distance(b, c) > distance(a, b)) std::swap(a, c);
  const double doubleArea = std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
  if (doubleArea < kThinWidth * distance(a, b)) mask.MarkLine(a, b);
}

}  // namespace

std::vector<bool> PixelsNearThinFaces(const World& world, const CameraView& view) {
  Mask mask(world.devWidth, world.devHeight);
  for (const Instance& instance : world.Instances()) {
    for (const Face& face : instance.mesh.faces) {
      std::array<ScreenPoint, 3> corners;
      bool inFront = true;
      for (int k = 0; k < 3; ++k) {
        const Point3 p = instance.mesh.verts[face.v[k]] * instance.objToCam;
        const Point2 screen = view.info.MapCamToScreen(p);
        corners[k] = {screen.x, screen.y};
        inFront &= p.z < 0;
      }
      if (inFront) MarkIfThin(corners, mask);
    }
  }
  return mask.Take();
}

}  // namespace host
