// The ids that a dialog template gives its controls.
#pragma once

#include <vector>

#include "desktop/dialog_template.h"

namespace test {

// Each id that more than one control of the template has, once, in rising order. Rows without an
// id of their own are left out.
std::vector<int> RepeatedControlIds(const desktop::DialogTemplate& dialog);

}  // namespace test
