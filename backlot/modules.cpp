/*
 * Finds the program's folder, loads a folder's plug-ins into a core in a fixed order, and lists
 * the classes of the loaded modules as text.
 */
#include "backlot/modules.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace backlot {

namespace fs = std::filesystem;

std::string ProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

void LoadModules(host::Core& core, const std::string& folder) {
  std::error_code error;
  std::vector<fs::path> paths;
  for (const fs::path& path : fs::directory_iterator(folder, error)) {
    if (path.extension() == ".dlo") paths.push_back(path);
  }
  // A folder that cannot be opened leaves the loop empty and ends here.
  if (error) throw host::Error(folder + ": " + error.message());

  // The library comes first, so it is detached after the plug-ins that call it.
  std::ranges::sort(paths, {},
                    [](const fs::path& path) { return std::pair(path.stem() != "norvik", path); });
  // The key's first half is false for the library, and false sorts first; the others follow by
  // path.
  for (const fs::path& path : paths) core.LoadModule(path);
}

std::string DescribeClasses(const host::Core& core) {
  std::string lines;
  for (const auto& [name, exports] : core.Modules()) {
    for (int i = 0; i < exports.LibNumberClasses(); ++i) {
      const host::ClassDesc* desc = exports.LibClassDesc(i);
      if (!desc) continue;
      // The longest text is 34 characters, with three ids of eight digits, and its terminator.
      char ids[40];
      std::snprintf(ids, sizeof ids, " 0x%x 0x%08x,0x%08x ", desc->SuperClassID(),
                    desc->ClassID().a, desc->ClassID().b);
      lines += name + ids + desc->ClassName() + "\n";
    }
  }
  return lines;
}

}  // namespace backlot
