// What the module keeps in the registry, and its help file. A missing value is never an error.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace emberveil {

inline constexpr std::string_view kRegistryKey = R"(SOFTWARE\Autodesk\3D Studio MAX\NVK\Emberveil)";

// Where the host lists the module's particle system. Each call reads the registry.
std::string ReadParticleCategory();
// The name of the help file within the host's help folder; none when the stored one is longer
// than the host reads, since the part that it would read names another file.
std::optional<std::string> ReadHelpFileName();

// The folder that was last used for settings files.
std::optional<std::string> ReadSettingPath();
bool WriteSettingPath(std::string_view folder);

// Hands the help file to the desktop's viewer. False, and nothing happens, when the file or a
// viewer is missing or its path is too long for the host.
bool ShowHelp();

}  // namespace emberveil
