// The one viewport: the view of the scene's first camera as a list of lines. It needs no window, so
// it draws, picks and snaps the same way for the editor, the command line and the tests.
#pragma once

#include <optional>
#include <vector>

#include "host/sdk/viewport.h"

namespace host {

class Core;

// In pixels, clipped to the viewport.
struct ViewLine {
  Point2 from, to;
  Color color;
};

class CameraViewport : public ViewExp, private GraphicsWindow {
 public:
  static constexpr Color kSelectionColor = kWhite;

  explicit CameraViewport(Core& core) : core_(core) {}

  void SetWindow(desktop::WindowHandle window, int width, int height);

  // Has every node that is not hidden display itself.
  std::vector<ViewLine> Draw();
  // Of the nodes at the cursor, the one whose lines come nearest to it. A surface also counts
  // between its lines, when nothing else is there.
  INode* Pick(IPoint2 cursor);
  // Where the last SnapPreview found a point that an object offers.
  std::optional<Point2> SnapMark() const { return snapMark_; }

  GraphicsWindow& getGW() override { return *this; }
  desktop::WindowHandle GetHWnd() const override { return window_; }
  INode* GetViewCamera() const override;
  Matrix3 GetAffineTM() const override;
  Point2 WorldToScreen(Point3 p) const override;
  Point3 SnapPoint(IPoint2 cursor) override;
  void SnapPreview(IPoint2 cursor) override;
  bool IsConstructionPlaneEdgeOn() const override;

 private:
  void setTransform(const Matrix3& toWorld) override;
  void setColor(Color color) override { color_ = color; }
  void marker(Point3 at, MarkerType type) override;
  void polyline(std::span<const Point3> points, bool closed) override;
  void BeginPick(const HitRegion& region) override;
  bool EndPick() override;

  // Pixels for each unit of X / -Z.
  float FocalLength() const;
  Point2 Project(Point3 inView, float focalLength) const;
  Ray CursorRay(IPoint2 cursor) const;
  Point3 ConstructionNormal() const;
  std::optional<Point3> ObjectSnap(IPoint2 cursor);
  INode* PickSurface(IPoint2 cursor) const;
  void DrawSegment(Point3 a, Point3 b);
  void Emit(Point2 a, Point2 b);

  Core& core_;
  desktop::WindowHandle window_ = desktop::kNoWindow;
  int width_ = 640, height_ = 480;
  std::optional<Point2> snapMark_;

  Matrix3 toView_;
  float focalLength_ = 1;
  Color color_;
  std::vector<ViewLine> lines_;

  std::optional<HitRegion> pickRegion_;
  bool hit_ = false;
  float hitDistance_ = 0;  // From a point region's centre.
};

}  // namespace host
