// The nodes of a description, each with its object.
#pragma once

#include <vector>

#include "backlot/description/entry.h"
#include "host/core/node.h"

namespace backlot {

// Puts them below the root. Children of one parent keep the order of the list, in which a parent
// may stand after its children.
void ReadNodes(host::Node& root, const std::vector<Entry>& entries);

}  // namespace backlot
