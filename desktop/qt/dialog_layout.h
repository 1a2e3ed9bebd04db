// Builds a template's rows as widgets and windows. Private to the desktop layer.
#pragma once

#include "desktop/dialog_template.h"

class QWidget;

namespace desktop::qt {

// Fills a dialog's widget, leaving `margin` pixels around the rows.
void BuildRows(WindowHandle dialog, const std::vector<Row>& rows, int margin);

// Whether any of the rows has a use for more height.
bool GrowsDown(const std::vector<Row>& rows);

// Gives everything in the widget its place now, which Qt would put off until it is shown.
void SettleLayout(QWidget& widget);

}  // namespace desktop::qt
