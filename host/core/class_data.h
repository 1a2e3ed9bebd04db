// The data that classes, rather than their objects, keep in a scene: a chunk for each class.
#pragma once

#include "host/core/core.h"

namespace host {

IOResult SaveClassData(Core& core, ISave& save);
// The data of a class that is not loaded is passed over.
IOResult LoadClassData(Core& core, ILoad& load);

}  // namespace host
