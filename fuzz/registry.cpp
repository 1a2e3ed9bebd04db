// The registry file, read through the values that the cluster plug-in keeps there, as it reads
// them when the host asks for its particle system's category, shows its help or opens a file
// dialog, and written as that dialog writes it.
#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "desktop/registry.h"
#include "emberveil/registry_values.h"
#include "fuzz/harness.h"
#include "glintfx/flare/ui/flare_file_dialogs.h"
#include "norvik/controls/gradient_editor.h"

namespace fuzz {

void ReadOne(std::span<const std::uint8_t> input) {
  const std::string folder = ScratchFolder() + "/backlot";
  std::filesystem::create_directories(folder);
  const std::string path = folder + "/registry.ini";
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(input.data()), std::ssize(input));
  // The reader keeps a file that it has read until its time or size changes: each input gets a
  // time of its own.
  static long long count = 0;
  const timespec times[2] = {{.tv_sec = 1'000'000 + ++count, .tv_nsec = 0},
                             {.tv_sec = 1'000'000 + count, .tv_nsec = 0}};
  utimensat(AT_FDCWD, path.c_str(), times, 0);

  (void)emberveil::ReadParticleCategory();
  (void)emberveil::ReadHelpFileName();
  (void)emberveil::ReadSettingPath();

  // What the plug-in writes among whatever else the file holds, it reads back.
  constexpr std::string_view kFolder = "/scenes/fire";
  if (emberveil::WriteSettingPath(kFolder)) {
    Expect(emberveil::ReadSettingPath() == kFolder, "a value written reads back");
  }
}

std::vector<Seed> Seeds() {
  const std::string path = ScratchFolder() + "/backlot/registry.ini";
  const auto written = [&] {
    std::ifstream file(path, std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    std::filesystem::remove(path);
    return bytes;
  };
  std::vector<Seed> seeds;
  const desktop::RegistryKey cluster(emberveil::kRegistryKey);
  cluster.WriteString("Particle-Category", "Ember-Particles");
  cluster.WriteString("Help-File", "Emberveil.CHM");
  emberveil::WriteSettingPath("/scenes/fire");
  seeds.push_back({"emberveil.ini", written()});

  // What the other plug-ins keep beside it.
  const std::string_view own = emberveil::kRegistryKey;
  desktop::RegistryKey(own.substr(0, own.rfind('\\'))).WriteString("NVKCloseWait", "0");
  desktop::RegistryKey(glintfx::kSettingsKey).WriteString("Setting Path", "/flares");
  const desktop::RegistryKey gradients(norvik::kGradientRegistryKey);
  gradients.WriteString(norvik::kEditorPerControlValue, "1");
  const std::uint8_t place[16] = {10, 0, 0, 0, 20, 0, 0, 0, 210, 0, 0, 0, 140, 0, 0, 0};
  gradients.WriteBinary(norvik::kEditorPlaceValue, place);
  cluster.WriteString("Particle-Category", "Particles, Fire");
  seeds.push_back({"all-plugins.ini", written()});
  return seeds;
}

}  // namespace fuzz
