// Render settings and a render into a window: the size of the picture and the frame, the
// progress of each step, and Cancel, which aborts through the render's progress protocol.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

#include "host/core/core.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QSpinBox;

namespace host {

// The current renderer's pages, in a modal dialog that the render command opens, as the plug-ins
// expect. What is accepted goes into the scene, and is saved with it; Cancel leaves it as it was.
void EditRendererSettings(Core& core, desktop::WindowHandle owner);

class RenderWindow final : public QWidget {
 public:
  // `busy` is told when a render starts and when it ends.
  RenderWindow(Core& core, QWidget* owner, std::function<void(bool busy)> busy);

  // Shows the settings of the open scene, at the current frame; the first time beside the main
  // window. Escape closes it.
  void Open();
  // Drops the picture and the status of a scene that is no longer open.
  void Forget();
  void Render();
  bool Busy() const { return busy_; }
  // The last picture, at its own size; null before the first.
  const QImage& Picture() const { return picture_; }
  QString Status() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  class Watcher;

  // Puts a changed size into the scene, as a step of the undo list.
  void ApplySize();
  void SetBusy(bool busy);

  Core& core_;
  std::function<void(bool)> busyChanged_;
  QSpinBox* width_;
  QSpinBox* height_;
  QSpinBox* frame_;
  QPushButton* render_;
  QPushButton* renderer_;
  QPushButton* cancel_;
  QProgressBar* progress_;
  QLabel* status_;
  QLabel* view_;
  QScrollArea* scroll_;
  QImage picture_;
  QString statusText_;
  bool busy_ = false;
  bool cancelled_ = false;
  bool placed_ = false;
};

}  // namespace host
