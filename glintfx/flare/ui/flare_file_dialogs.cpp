/*
 * Runs the dialogs that save and load a flare's settings. The picture comes from a clone, so the
 * flare itself stays as it is while a dialog is open. Each dialog's hook starts the preview, keeps
 * a bit mask in step with the section boxes and stops the preview when the dialog goes. Afterwards
 * the mask decides which sections go into the file or back into the flare, and a success stores
 * the folder where the next dialog opens.
 */
#include "glintfx/flare/ui/flare_file_dialogs.h"

#include <cstdint>
#include <utility>

#include "desktop/common_dialogs.h"
#include "desktop/controls.h"
#include "desktop/dialog.h"
#include "desktop/files.h"
#include "desktop/message_box.h"
#include "desktop/registry.h"
#include "glintfx/flare/io/flare_file.h"
#include "glintfx/flare/model/flare_object.h"
#include "glintfx/flare/ui/preview_window.h"
#include "host/sdk/control.h"

namespace glintfx {
namespace {

using desktop::LParam;
using desktop::LResult;
using desktop::WindowHandle;
using desktop::WParam;

constexpr const char* kSettingPathValue = "Setting Path";
constexpr int kPreviewWidth = 180, kPreviewHeight = 162;

// The boxes as they stand, by their offset from the first id; the offset is the section's bit.
struct SectionBox {
  const char* text;
  int offset;
};
// The order here is the order on the page, while the offset fixes id and bit. Central Ring comes
// fourth but keeps offset 8: id 1230 in the save dialog, 1240 in the load dialog, bit 0x100 in
// both.
constexpr SectionBox kBoxes[kSectionBoxes] = {
    {"Globals", 0},
    {"Glow", 1},
    {"Outer Glow", 2},
    {"Central Ring", 8},
    {"Anamorphic Streaks", 3},
    {"Random Streaks", 4},
    {"Interference Streaks", 5},
    {"Star Filter", 6},
    {"Lens Reflections", 7},
    {"Fractal Tempest", 9},
};

desktop::DialogTemplate SettingsTemplate(int id, const char* group, int firstBox, int preview) {
  using namespace desktop::rows;
  std::vector<desktop::Row> boxes;
  for (const SectionBox& box : kBoxes) boxes.push_back(Check(box.text, firstBox + box.offset));
  return {id,
          "Open Lensflare-File",
          {Canvas(preview, kPreviewWidth, kPreviewHeight), Group(group, {Grid(2, boxes)})}};
}

// Needs an id that IsBox accepts, as a lower one would give a negative shift. The save ids are
// 1222 to 1231 and the load ids 1232 to 1241, so the two ranges touch but do not overlap.
std::uint32_t BitOf(int box, int firstBox) { return 1u << (box - firstBox); }
bool IsBox(int id, int firstBox) { return id >= firstBox && id < firstBox + kSectionBoxes; }

std::vector<desktop::FileFilter> Filters() { return {{"Lensflares (*.gwf)", "*.gwf"}}; }

// A copy of the flare that the dialogs may change and show at full strength.
Ref<LensFlareObject> PreviewClone(LensFlareObject& flare) {
  RemapDir remap;
  Ref<LensFlareObject> clone = dynamic_cast<LensFlareObject*>(flare.Clone(remap));
  return clone;
}

// Overwrites the master intensity in the clone's Globals. Copying or reading Globals into the
// clone replaces it, so this call has to come again before the next picture.
void ShowAtFullStrength(LensFlareObject& clone) {
  const AnimateMode plainValues(false);
  clone.GetParamBlock(FlareBlock::Globals)->SetValue(Index(GlobalsParam::MasterIntensity), 0, 1.f);
}

std::string StartFolder() { return ReadSettingPath().value_or(""); }

// Both dialogs: the flare files, from the folder last used, with the sections and the preview.
desktop::FileDialogOptions FileOptions(WindowHandle owner, const char* title,
                                       const desktop::DialogTemplate& sections,
                                       desktop::WindowProc hook) {
  return {.owner = owner,
          .title = title,
          .filters = Filters(),
          .folder = StartFolder(),
          .extension = &sections,
          .hook = std::move(hook)};
}

// What both dialogs do with the messages that only their preview needs.
LResult PreviewMessage(PreviewWindow& preview, unsigned message) {
  if (message == desktop::msg::kPaint) preview.Redraw();
  // The preview draws into a control of the dialog, so its thread has to end while that control
  // exists.
  if (message == desktop::msg::kDestroy) preview.Stop();
  return 0;
}

}  // namespace

std::optional<std::string> ReadSettingPath() {
  const desktop::RegistryKey key(kSettingsKey);
  if (!key.Exists()) return {};
  return key.ReadString(kSettingPathValue).value_or("");
}

bool WriteSettingPath(std::string_view folder) {
  return desktop::RegistryKey(kSettingsKey).WriteString(kSettingPathValue, folder);
}

const desktop::DialogTemplate& SaveSettingsTemplate() {
  static const desktop::DialogTemplate layout =
      SettingsTemplate(135, "Save Settings", kSaveFirstBox, kSavePreview);
  return layout;
}

const desktop::DialogTemplate& LoadSettingsTemplate() {
  static const desktop::DialogTemplate layout =
      SettingsTemplate(136, "Load Settings", kLoadFirstBox, kLoadPreview);
  return layout;
}

// The clone feeds the picture alone; the file is written from the flare, so the full-strength
// master intensity is not saved. The boxes change the mask and leave the picture as it is.
// Cancelling and a failed write both return false, the second with a message.
bool SaveLensflareFile(LensFlareObject& flare, TimeValue t, WindowHandle owner) {
  const Ref<LensFlareObject> clone = PreviewClone(flare);
  if (!clone) return false;
  ShowAtFullStrength(*clone);
  // Declared after the clone, so on return it is destroyed first and its thread ends before the
  // clone is released.
  PreviewWindow preview;
  std::uint32_t mask = section::kAll;

  const auto hook = [&](WindowHandle dialog, unsigned message, WParam wParam, LParam) -> LResult {
    switch (message) {
      case desktop::msg::kInitDialog:
        for (int i = 0; i < kSectionBoxes; ++i)
          desktop::CheckDlgButton(dialog, kSaveFirstBox + i, true);
        preview.Start(clone.get(), desktop::GetDlgItem(dialog, kSavePreview));
        return 1;
      case desktop::msg::kCommand:
        if (const int id = desktop::LowWord(wParam); IsBox(id, kSaveFirstBox)) {
          const std::uint32_t bit = BitOf(id, kSaveFirstBox);
          mask = desktop::IsDlgButtonChecked(dialog, id) ? mask | bit : mask & ~bit;
        }
        return 0;
      default:
        return PreviewMessage(preview, message);
    }
  };
  desktop::FileDialogOptions options =
      FileOptions(owner, "Save Lensflare-File", SaveSettingsTemplate(), hook);
  options.defaultExtension = "gwf";
  const std::optional<std::string> path = desktop::GetSaveFileName(options);
  preview.Stop();
  if (!path) return false;
  if (!WriteFlareFile(*path, flare, t, mask)) {
    desktop::MessageBox(owner, "File couldn't be saved !", "Error", desktop::BoxIcon::Error);
    return false;
  }
  WriteSettingPath(desktop::FolderOf(*path));
  return true;
}

bool LoadLensflareFile(LensFlareObject& flare, TimeValue t, WindowHandle owner) {
  const Ref<LensFlareObject> clone = PreviewClone(flare);
  if (!clone) return false;
  ShowAtFullStrength(*clone);
  PreviewWindow preview;
  // Starts with all sections, like the checked boxes. At the end it is cut down to what the file
  // holds: a mask of 7 with a file mask of 3 changes sections 0 and 1 and leaves 2 alone.
  std::uint32_t mask = section::kAll;
  std::string named;

  // The clone is the flare with the chosen sections of the file.
  const auto readInto = [&](LensFlareObject& target) {
    // Starts from the flare each time, so that no section of a file shown earlier, and no
    // full-strength intensity, stays in the target.
    CopyFlareSections(flare, target, t, section::kAll);
    return ReadFlareFile(named, target, t, mask);
  };
  const auto showFile = [&](WindowHandle dialog) {
    const FlareFileResult read = readInto(*clone);
    ShowAtFullStrength(*clone);
    for (int i = 0; i < kSectionBoxes; ++i) {
      const int id = kLoadFirstBox + i;
      // A box is enabled if the file holds its section; for an unreadable file they are all
      // disabled and the preview goes black. Check marks and mask stay, so a choice carries over
      // to the next file.
      desktop::EnableDlgItem(dialog, id, read && (read.fileMask & BitOf(id, kLoadFirstBox)));
    }
    preview.SetObject(read ? clone.get() : nullptr);
  };

  const auto hook = [&](WindowHandle dialog, unsigned message, WParam wParam,
                        LParam lParam) -> LResult {
    switch (message) {
      case desktop::msg::kInitDialog:
        for (int i = 0; i < kSectionBoxes; ++i) {
          desktop::CheckDlgButton(dialog, kLoadFirstBox + i, true);
          desktop::EnableDlgItem(dialog, kLoadFirstBox + i, false);
        }
        preview.Start(nullptr, desktop::GetDlgItem(dialog, kLoadPreview));
        return 1;
      case desktop::msg::kFileNameChanged:
        named = *desktop::PointerOf<const std::string>(lParam);
        showFile(dialog);
        return 0;
      case desktop::msg::kCommand: {
        const int id = desktop::LowWord(wParam);
        if (!IsBox(id, kLoadFirstBox)) return 0;
        const std::uint32_t bit = BitOf(id, kLoadFirstBox);
        if (desktop::IsDlgButtonChecked(dialog, id)) {
          mask |= bit;
          // The section has to come from the file again, so the file is read anew. Clearing a box
          // needs no file, as the flare still has its own values.
          showFile(dialog);
        } else {
          mask &= ~bit;
          CopyFlareSections(flare, *clone, t, bit);
          ShowAtFullStrength(*clone);
          preview.Redraw();
        }
        return 0;
      }
      default:
        return PreviewMessage(preview, message);
    }
  };
  const std::optional<std::string> path = desktop::GetOpenFileName(
      FileOptions(owner, "Load Lensflare-File", LoadSettingsTemplate(), hook));
  preview.Stop();
  if (!path) return false;
  named = *path;
  // The clone has been at full strength for the picture. Reading once more on top of the flare's
  // own values undoes that before anything is copied back, and it uses the path that the dialog
  // returned.
  const FlareFileResult read = readInto(*clone);
  if (!read) {
    desktop::MessageBox(owner, "File couldn't be loaded !", "Error", desktop::BoxIcon::Error);
    return false;
  }
  // Only what the file holds changes the flare: the rest of the clone is the preview's.
  CopyFlareSections(*clone, flare, t, mask & read.fileMask);
  WriteSettingPath(desktop::FolderOf(*path));
  return true;
}

}  // namespace glintfx
