/*
 * Keeps a registry from class id to editor and answers lookups from it. A class that has no entry
 * gets one shared ObjectEditor whose methods do nothing, so callers need no null check.
 */
#include "glintfx/base/object_editor.h"

#include <map>

#include "host/sdk/object.h"

namespace glintfx {
namespace {

std::map<std::pair<std::uint32_t, std::uint32_t>, std::shared_ptr<ObjectEditor>> editors;

}  // namespace

void RegisterEditor(Class_ID edited, std::shared_ptr<ObjectEditor> editor) {
  // A second registration under the same id replaces the first.
  editors[{edited.a, edited.b}] = std::move(editor);
}

void UnregisterEditors() {
  // An editor's destructor may still ask for an editor.
  std::exchange(editors, {});
}

ObjectEditor& EditorOf(const Object& object) {
  static ObjectEditor withoutDialogs;
  const Class_ID id = object.ClassID();
  const auto found = editors.find({id.a, id.b});
  return found != editors.end() ? *found->second : withoutDialogs;
}

}  // namespace glintfx
