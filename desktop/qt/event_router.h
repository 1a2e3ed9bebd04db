// Turns Qt's events into the windows' messages. Private to the desktop layer.
#pragma once

#include <QObject>

class QMouseEvent;

namespace desktop::qt {

// Filters every event of the application.
class EventRouter final : public QObject {
 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override;
};

// The mouse's share. The first answers whether the event became a message.
bool RouteMouse(QWidget& receiver, const QMouseEvent& event);
void RouteMouseLeave(QWidget& receiver);

}  // namespace desktop::qt
