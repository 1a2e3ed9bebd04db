// Making objects by the names of their classes.
#pragma once

#include <initializer_list>

#include "backlot/description/entry.h"
#include "host/sdk/module.h"

namespace backlot {

// The class of that name among those of the given kinds; null when there is none. Names repeat
// from kind to kind.
host::ClassDesc* FindClass(std::string_view name, std::initializer_list<host::SClass_ID> kinds);

// A new object of the class that the entry names. Fails for an unknown one.
host::ReferenceTarget* CreateNamed(const Entry& name, std::initializer_list<host::SClass_ID> kinds);

// T is the base that all classes of those kinds share.
template <class T>
host::Ref<T> Create(const Entry& name, std::initializer_list<host::SClass_ID> kinds) {
  return static_cast<T*>(CreateNamed(name, kinds));
}

// False for an object of a plug-in's class.
bool IsHostObject(const host::Animatable& object);

}  // namespace backlot
