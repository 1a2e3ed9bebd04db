/*
 * Reads and writes the module's registry values and opens its help file. Nothing is cached, so a
 * changed value takes effect at the next call. ShowHelp joins the host's help folder to the name
 * from ReadHelpFileName.
 */
#include "emberveil/registry_values.h"

#include "desktop/registry.h"
#include "desktop/system.h"
#include "host/sdk/interface.h"

namespace emberveil {
namespace {

constexpr std::string_view kSettingPath = "Setting Path";
constexpr std::string_view kHelpFile = "Help-File";
constexpr const char* kDefaultHelpFile = "Emberveil.CHM";
// The longest name that the host reads from the registry.
constexpr std::size_t kLongestName = 255;

// A missing value gives the fallback, while an empty stored one is returned as it is. A stored
// name of 300 characters is cut to its first 255.
std::string ReadName(std::string_view value, const char* otherwise) {
  const std::optional<std::string> text = desktop::RegistryKey(kRegistryKey).ReadString(value);
  return text ? text->substr(0, kLongestName) : otherwise;
}

}  // namespace

std::string ReadParticleCategory() { return ReadName("Particle-Category", "Ember-Particles"); }

std::optional<std::string> ReadHelpFileName() {
  const std::optional<std::string> stored =
      desktop::RegistryKey(kRegistryKey).ReadString(kHelpFile);
  if (stored && stored->size() > kLongestName) return std::nullopt;
  return stored.value_or(kDefaultHelpFile);
}

// Unlike the names, this has neither a fallback nor a length limit.
std::optional<std::string> ReadSettingPath() {
  return desktop::RegistryKey(kRegistryKey).ReadString(kSettingPath);
}

bool WriteSettingPath(std::string_view folder) {
  return desktop::RegistryKey(kRegistryKey).WriteString(kSettingPath, folder);
}

bool ShowHelp() {
  // The host's paths hold 259 characters; one that does not fit names another file once cut.
  constexpr std::size_t kLongestPath = 259;
  const std::optional<std::string> name = ReadHelpFileName();
  if (!name) return false;
  std::string path = host::GetCOREInterface()->GetDir(host::Directory::Help);
  if (!path.ends_with('\\')) path += '\\';
  path += *name;
  // The length is tested first, so a path of 260 characters never reaches the viewer, while one of
  // 259 does.
  return path.size() <= kLongestPath && desktop::OpenHelpFile(path);
}

}  // namespace emberveil
