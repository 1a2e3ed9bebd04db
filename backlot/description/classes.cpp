/*
 * Finds classes by name in the core's list and makes objects of them, so that a description can
 * choose a class by a text.
 */
#include "backlot/description/classes.h"

#include <algorithm>
#include <new>

#include "host/core/classes.h"
#include "host/core/core.h"

namespace backlot {

using namespace host;

// Names must match exactly. If several of the given kinds share the name, the first in the core's
// order wins.
ClassDesc* FindClass(std::string_view name, std::initializer_list<SClass_ID> kinds) {
  for (ClassDesc* desc : GetCore().Classes()) {
    if (desc->ClassName() == name && std::ranges::count(kinds, desc->SuperClassID())) return desc;
  }
  return nullptr;
}

ReferenceTarget* CreateNamed(const Entry& name, std::initializer_list<SClass_ID> kinds) {
  const ClassDesc* desc = FindClass(name.AsText(), kinds);
  if (!desc) name.Fail("unknown class " + Quoted(name.AsText()));
  ReferenceTarget* object = GetCore().CreateInstance(desc->SuperClassID(), desc->ClassID());
  // The class is known at this point, so a null object is treated as exhausted memory.
  if (!object) throw std::bad_alloc();
  return object;
}

bool IsHostObject(const Animatable& object) {
  return std::ranges::any_of(HostClasses(), [&](const ClassDesc* desc) {
    return desc->SuperClassID() == object.SuperClassID() && desc->ClassID() == object.ClassID();
  });
}

}  // namespace backlot
