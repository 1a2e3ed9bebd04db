// Saving and loading a flare's settings through the file dialogs, each with a preview of the flare
// and a check box for each section.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "desktop/dialog_template.h"
#include "desktop/types.h"
#include "glintfx/namespace.h"
#include "host/sdk/time.h"

namespace glintfx {

class LensFlareObject;

inline constexpr const char* kSettingsKey = R"(SOFTWARE\Autodesk\3D Studio MAX\NVK\Lensflare)";

// The folder of the last settings file; nothing when the key is missing.
std::optional<std::string> ReadSettingPath();
bool WriteSettingPath(std::string_view folder);

// The rooms that the two file dialogs add beside their file controls.
const desktop::DialogTemplate& SaveSettingsTemplate();
const desktop::DialogTemplate& LoadSettingsTemplate();
inline constexpr int kSaveFirstBox = 1222, kSavePreview = 1258;
inline constexpr int kLoadFirstBox = 1232, kLoadPreview = 1244;
inline constexpr int kSectionBoxes = 10;

// True when a file was written.
bool SaveLensflareFile(LensFlareObject& flare, TimeValue t, desktop::WindowHandle owner);
// True when the flare was changed. A file that cannot be read changes nothing.
bool LoadLensflareFile(LensFlareObject& flare, TimeValue t, desktop::WindowHandle owner);

}  // namespace glintfx
