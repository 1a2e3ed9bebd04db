// What an object draws into and is picked, snapped and created in.
#pragma once

#include <span>
#include <string>

#include "desktop/types.h"
#include "host/sdk/color.h"
#include "host/sdk/time.h"

namespace host {

class INode;

enum class MarkerType { Point = 0, PlusSign = 2, X = 4 };

enum class HitType { Point, Box };

// Within epsilon pixels of a point, or a box. A crossing box takes whatever touches it.
struct HitRegion {
  HitType type = HitType::Point;
  bool crossing = false;
  IPoint2 from, to;
  int epsilon = 4;
};

class GraphicsWindow {
 public:
  virtual ~GraphicsWindow() = default;

  // From the space of the points that follow to the world.
  virtual void setTransform(const Matrix3& toWorld) = 0;
  // Before Display the host has set the selection colour or the node's wire colour.
  virtual void setColor(Color color) = 0;
  virtual void marker(Point3 at, MarkerType type) = 0;
  virtual void polyline(std::span<const Point3> points, bool closed) = 0;

  // Between these two nothing is drawn; the answer is whether anything met the region.
  virtual void BeginPick(const HitRegion& region) = 0;
  virtual bool EndPick() = 0;
};

// Colours of the host's interface.
enum class UIColor { RadialNear = 37, RadialFar = 38, RangeNear = 39, RangeFar = 40 };
Color GetUIColor(UIColor which);

// A search for the best point to snap to. A lower priority wins, then a shorter distance.
struct SnapInfo {
  bool planar = false;   // Only points in the plane count.
  Matrix3 plane;         // From the plane's space, where it is z = 0, to the world.
  int strength = 8;      // In pixels.
  int vertPriority = 1;  // Below 1: vertices are not snapped to.

  int priority = std::numeric_limits<int>::max();
  int bestDist = std::numeric_limits<int>::max();
  Point3 bestWorld;
  Point2 bestScreen;
};

class ViewExp {
 public:
  virtual ~ViewExp() = default;

  virtual GraphicsWindow& getGW() = 0;
  virtual desktop::WindowHandle GetHWnd() const = 0;
  // Null when the view is not a camera's.
  virtual INode* GetViewCamera() const = 0;
  // From the world to the view.
  virtual Matrix3 GetAffineTM() const = 0;
  virtual Point2 WorldToScreen(Point3 p) const = 0;

  // The world point for the cursor: one that an object offers, else on the construction plane.
  virtual Point3 SnapPoint(IPoint2 cursor) = 0;
  virtual void SnapPreview(IPoint2 cursor) = 0;
  virtual bool IsConstructionPlaneEdgeOn() const = 0;
};

// Point is a press or the release that follows it; Move comes between points, FreeMove otherwise.
enum class MouseMessage { Abort, Point, Move, FreeMove };

enum class CreateResult { Continue, Stop, Abort };

// Steers the host's creation mode. From point 0 on, the new node is selected node 0 and takes
// the matrix after each call.
class CreateMouseCallBack {
 public:
  virtual ~CreateMouseCallBack() = default;
  virtual CreateResult proc(ViewExp& view, MouseMessage message, int point, IPoint2 cursor,
                            Matrix3& nodeTM) = 0;
};

class MouseCallBack {
 public:
  virtual ~MouseCallBack() = default;
  // False ends the present run of points; the next press is point 0 again.
  virtual bool proc(desktop::WindowHandle window, MouseMessage message, int point,
                    IPoint2 cursor) = 0;
};

inline constexpr int kCreateCommandClass = 9;

// What must be redrawn as the foreground while a mode runs.
enum class ChangeForeground { None = 0, Selected = 1 };

// What the mouse does in the viewports. The mode pushed last is the current one.
class CommandMode {
 public:
  virtual ~CommandMode() = default;

  virtual int Class() const = 0;
  virtual int ID() const = 0;
  virtual MouseCallBack* MouseProc(int& numPoints) = 0;
  virtual ChangeForeground ChangeFGProc() const { return ChangeForeground::None; }
  virtual bool ChangeFG(const CommandMode* /*old*/) const { return false; }
  virtual void EnterMode() {}
  virtual void ExitMode() {}
};

class RightClickMenu;

class RightClickMenuManager {
 public:
  virtual void Register(RightClickMenu* menu) = 0;
  virtual void Unregister(RightClickMenu* menu) = 0;
  // For RightClickMenu::Init.
  virtual void AddSeparator() = 0;
  virtual void AddMenu(RightClickMenu* menu, int id, const std::string& text) = 0;

 protected:
  ~RightClickMenuManager() = default;
};

// Adds items to the viewport's right-click menu each time that it opens.
class RightClickMenu {
 public:
  virtual ~RightClickMenu() = default;
  virtual void Init(RightClickMenuManager& manager, desktop::WindowHandle parent) = 0;
  virtual void Selected(int id) = 0;
};

}  // namespace host
