// How an object reaches its rollups without knowing them. The dialogs of a class implement this
// interface, and the module's entry point registers it for the class.
#pragma once

#include <memory>

#include "glintfx/namespace.h"
#include "host/sdk/class_id.h"

namespace host {
class Interface;
class Object;
}  // namespace host

namespace glintfx {

// As it stands it is the editor of a class without dialogs. An object calls its editor also while
// another one, or none, is being edited.
class ObjectEditor {
 public:
  virtual ~ObjectEditor() = default;

  // Never called on a render server.
  virtual void BeginEdit(Object&, Interface&) {}
  virtual void EndEdit(Object&, Interface&, bool /*removeUI*/) {}

  // The object itself has to announce a change of the setting that it serves under this id as an
  // IParamArray: the object channel taken at creation, and a flare's rollup bits and selectability.
  virtual void SettingChanged(Object&, int /*id*/) {}
  // Any parameter may have changed.
  virtual void RefreshControls(Object&) {}

  virtual bool IsPreviewOpen() const { return false; }
  virtual void ShowPreview(Object&, bool /*open*/) {}
};

// Classes that share their rollups share one editor.
void RegisterEditor(Class_ID edited, std::shared_ptr<ObjectEditor> editor);
void UnregisterEditors();

ObjectEditor& EditorOf(const Object& object);

}  // namespace glintfx
