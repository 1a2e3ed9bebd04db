// Settings files (".emv"): the library's object file with one object, a cluster helper's whole
// parameter block with its gradients and maps.
#pragma once

#include <cstdint>
#include <string>

#include "desktop/types.h"
#include "emberveil/cluster/cluster_helper.h"

namespace emberveil {

inline constexpr std::uint32_t kSettingsFileVersion = 0x8010;

// Without messages. A failure leaves the file that was there.
bool SaveSettings(norvik::ParameterBlock& block, const std::string& path);
// A cluster helper's block, or null for a file that holds anything else or is damaged.
Ref<norvik::ParameterBlock> LoadSettings(const std::string& path);

// These ask for the file, say what went wrong, and remember the folder. The owner is the rollup's.
bool SaveSettingsFile(ClusterHelper& helper);
bool LoadSettingsFile(ClusterHelper& helper, desktop::WindowHandle owner);

}  // namespace emberveil
