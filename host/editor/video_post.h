// The Video Post queue of the open scene: its filters in order, each with its set-up and about.
#pragma once

#include <QWidget>

#include "host/core/core.h"

class QKeyEvent;
class QListWidget;
class QPushButton;

namespace host {

class VideoPostWindow final : public QWidget {
 public:
  VideoPostWindow(Core& core, QWidget* owner);

  // Lists the queue as it is now.
  void Refresh();

 protected:
  // Escape closes it, which is the only way to without a window manager.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  ImageFilter* Current() const;
  void Add();
  void Remove();

  Core& core_;
  desktop::WindowHandle handle_;
  QListWidget* list_;
  QPushButton* setup_;
  QPushButton* about_;
  QPushButton* remove_;
};

}  // namespace host
