// The gradient editor: a modeless dialog that edits the gradient of a compact gradient control,
// shared by all controls unless the registry asks for one each. Also the question that follows
// dropping one gradient onto another, and the file dialogs of the editor's buttons.
#pragma once

#include <string>

#include "desktop/dialog_template.h"
#include "norvik/api.h"

namespace norvik {

inline constexpr int kGradientEditorId = 1092;
inline constexpr int kCopyOrSwapId = 235;
inline constexpr int kSaveGradientId = 1095;
inline constexpr int kLoadGradientId = 1096;

inline constexpr const char* kGradientRegistryKey = R"(SOFTWARE\Autodesk\3D Studio MAX\Gradients)";
inline constexpr const char* kEditorPlaceValue = "GradientDialog";
inline constexpr const char* kEditorPerControlValue = "Non-Static-Dialog";
inline constexpr const char* kSettingPathValue = "Setting Path";

// The editor's controls.
namespace editor {
inline constexpr int kPreview = 1176, kColors = 1680, kAlphas = 1775;
inline constexpr int kBackup = 1177, kScratch = 1178;
inline constexpr int kColorEnabled = 1779, kAlphaEnabled = 1780;
inline constexpr int kPositionEdit = 1783, kPositionSpinner = 1784;
inline constexpr int kMultiplierEdit = 1026, kMultiplierSpinner = 1027;
inline constexpr int kInTangentEdit = 1028, kInTangentSpinner = 1029;
inline constexpr int kOutTangentEdit = 1030, kOutTangentSpinner = 1031;
inline constexpr int kSwatch = 1781, kSmooth = 1782;
inline constexpr int kLoadAll = 1787, kSaveAll = 1713;
inline constexpr int kLoadColors = 1788, kSaveColors = 1714;
inline constexpr int kLoadAlphas = 1786, kSaveAlphas = 1712;
inline constexpr int kClose = 1, kReset = 1785;
}  // namespace editor

// The file dialogs' extensions.
inline constexpr int kFilePreview = 1176, kFileContents = 1787;

enum class DropAnswer { Cancel = 0, Copy = 1, Swap = 2 };

NORVIK_API const desktop::DialogTemplate& GradientEditorTemplate();

// Opens the editor for a control, or turns the shared one to it.
NORVIK_API void OpenGradientEditor(desktop::WindowHandle control);
// The editor that edits the control, or kNoWindow.
NORVIK_API desktop::WindowHandle FindGradientEditor(desktop::WindowHandle control);
// The control has changed by other means than the editor: the editor shows it afresh.
void RefreshGradientEditor(desktop::WindowHandle control);
// The control is going: so does its editor.
void CloseGradientEditor(desktop::WindowHandle control);

// Asked over the control that a gradient is dropped on.
DropAnswer AskCopyOrSwap(desktop::WindowHandle target);

// The text that tells what a file or a control holds: "Color and Alpha", "Color" or "Alpha".
std::string ContentsText(unsigned contents);

// The file dialogs for a control, owned by the editor. False when nothing was loaded or saved.
bool SaveGradientDialog(desktop::WindowHandle owner, desktop::WindowHandle control);
bool LoadGradientDialog(desktop::WindowHandle owner, desktop::WindowHandle control,
                        desktop::WindowHandle scratch);

}  // namespace norvik
