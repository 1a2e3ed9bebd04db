/*
 * Sets up the application, an editor that opens files through OpenScene, and the plug-ins, then
 * runs until the application ends.
 */
#include "backlot/edit_command.h"

#include "backlot/modules.h"
#include "backlot/open_scene.h"
#include "desktop/application.h"
#include "host/editor/editor.h"

namespace backlot {

void RunEditor(const std::optional<std::string>& scene) {
  if (!desktop::Application::DisplayIsNamed()) {
    throw host::Error("edit: there is no display to open the editor on (DISPLAY is not set)");
  }
  desktop::Application application;
  host::Editor editor(
      {.open = [](host::Core& core, const std::string& path) { OpenScene(core, path); }});
  // Comes before Open, so that the plug-ins are there when a scene is built.
  LoadModules(editor);
  editor.Start();
  if (scene) editor.Open(*scene);
  application.Run();
}

}  // namespace backlot
