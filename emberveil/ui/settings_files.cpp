/*
 * Moves a cluster helper's parameter block to and from a file, in two layers. The inner pair works
 * on a path and reports only through its result; the outer pair asks for the path, calls the inner
 * one and raises the message box. The stored folder changes only after a file has gone through,
 * and the next dialog opens there.
 */
#include "emberveil/ui/settings_files.h"

#include <optional>

#include "desktop/common_dialogs.h"
#include "desktop/files.h"
#include "desktop/message_box.h"
#include "emberveil/registry_values.h"
#include "host/sdk/interface.h"
#include "norvik/objfile/obj_load.h"
#include "norvik/objfile/obj_save.h"

namespace emberveil {
namespace {

desktop::FileDialogOptions FileDialog(desktop::WindowHandle owner, std::string title) {
  return {.owner = owner,
          .title = std::move(title),
          .filters = {{"Emberveil (*.emv)", "*.emv"}, {"All Files (*.*)", "*.*"}},
          .folder = ReadSettingPath().value_or(""),
          .defaultExtension = "emv"};
}

void Complain(const char* text) {
  desktop::MessageBox(desktop::kNoWindow, text, "Error", desktop::BoxIcon::Warning);
}

}  // namespace

bool SaveSettings(norvik::ParameterBlock& block, const std::string& path) {
  norvik::IObjSave save;
  if (save.Open(path, kSettingsFileVersion) != IOResult::Ok) return false;
  // Close is asked for its result as well, because success needs both steps; a failed Save skips
  // it.
  return save.Save(&block) == IOResult::Ok && save.Close() == IOResult::Ok;
}

Ref<norvik::ParameterBlock> LoadSettings(const std::string& path) {
  norvik::IObjLoad load;
  if (load.Open(path, kSettingsFileVersion) != norvik::IObjLoad::OpenResult::Ok) return {};
  const Ref<ReferenceTarget> object(load.Load());
  load.Close();
  // A block of another layout, such as one that a file cut after a group leaves, is no cluster's.
  auto* block = dynamic_cast<norvik::ParameterBlock*>(object.get());
  // The cast gives null for an empty load and for an object of another type alike, so one test
  // covers both.
  if (!block || block->ClassID() != norvik::kParameterBlockClassID ||
      !block->HasLayout(kClusterRows)) {
    return {};
  }
  // The returned Ref is made before the local one is destroyed, so the block is held without a
  // gap.
  return Ref(block);
}

bool SaveSettingsFile(ClusterHelper& helper) {
  norvik::ParameterBlock* block = helper.GetPBlock();
  if (!block) return false;
  const std::optional<std::string> path =
      desktop::GetSaveFileName(FileDialog(GetCOREInterface()->GetMAXHWnd(), "Save Emberveil-File"));
  // Without a path the result is false and no message appears, so false does not tell a caller
  // that an error was shown.
  if (!path) return false;
  if (!SaveSettings(*block, *path)) {
    Complain("File couldn't be saved !");
    return false;
  }
  WriteSettingPath(desktop::FolderOf(*path));
  return true;
}

bool LoadSettingsFile(ClusterHelper& helper, desktop::WindowHandle owner) {
  const std::optional<std::string> path =
      desktop::GetOpenFileName(FileDialog(owner, "Load Emberveil-File"));
  if (!path) return false;
  const Ref<norvik::ParameterBlock> block = LoadSettings(*path);
  // ReplaceBlock is reached only with a block in hand. Its refusal ends like an unreadable file:
  // same message, and the stored folder stays.
  if (!block || !helper.ReplaceBlock(*block)) {
    Complain("File couldn't be loaded !");
    return false;
  }
  helper.SyncSceneEffects(0);
  WriteSettingPath(desktop::FolderOf(*path));
  return true;
}

}  // namespace emberveil
