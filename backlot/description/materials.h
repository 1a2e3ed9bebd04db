// The materials and texture maps of a description.
#pragma once

#include "backlot/description/entry.h"
#include "host/sdk/material.h"

namespace backlot {

// An object is a standard material; a list gives one for each material id of a mesh.
host::Ref<host::Mtl> ReadMaterial(const Entry& entry);

host::Ref<host::Texmap> ReadMap(const Entry& entry);

}  // namespace backlot
