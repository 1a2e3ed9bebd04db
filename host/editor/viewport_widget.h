// The viewport on the screen: the camera's view as the objects draw it, and the mouse, which goes
// to the current command mode or else selects.
#pragma once

#include <QWidget>
#include <functional>

#include "host/core/core.h"

namespace host {

class ViewportWidget final : public QWidget {
 public:
  // `leaveMode` is called when the user asks to leave the current command mode.
  ViewportWidget(Core& core, std::function<void()> leaveMode);
  ~ViewportWidget() override;

  desktop::WindowHandle Handle() const { return handle_; }
  // Ends the run of points that is under way, if any.
  void AbortRun();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Of the current mode; null in none.
  MouseCallBack* Callback(int& numPoints) const;
  void Point(IPoint2 cursor);
  // A right click and Escape end the run of points, or else the mode. False when there is neither.
  bool BackOut();
  void ShowMenu(QPoint global);

  Core& core_;
  std::function<void()> leaveMode_;
  desktop::WindowHandle handle_;
  int nextPoint_ = -1;  // Of the run that is under way; -1 between runs.
};

}  // namespace host
