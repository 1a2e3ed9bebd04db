#include "backlot/open_scene.h"

#include <algorithm>
#include <cstdint>

#include "backlot/description/description.h"
#include "backlot/file_errors.h"
#include "desktop/files.h"
#include "host/core/scene_file.h"

namespace backlot {
namespace {

// A description is a JSON object, so its first character past any blanks opens one.
bool MayBeDescription(const host::Bytes& bytes) {
  const auto first = std::ranges::find_if_not(
      bytes, [](std::uint8_t c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
  return first != bytes.end() && *first == '{';
}

}  // namespace

void OpenScene(host::Core& core, const std::string& path, host::Bytes* sceneFile) {
  NamingFile(path, [&] {
    desktop::FileContents file = desktop::ReadFile(path);
    if (!file) throw host::Error(file.error);
    if (host::IsSceneFile(file.bytes)) {
      host::LoadScene(core, file.bytes);
      if (sceneFile) *sceneFile = std::move(file.bytes);
    } else if (!MayBeDescription(file.bytes)) {
      throw host::Error("neither a scene description nor a scene file");
    } else {
      const auto* text = reinterpret_cast<const char*>(file.bytes.data());
      OpenDescription(core, {text, file.bytes.size()}, sceneFile);
    }
  });
}

void OpenDescription(host::Core& core, std::string_view text, host::Bytes* sceneFile) {
  const JsonValue description = ParseJson(text);
  core.ReplaceScene([&] { BuildScene(core, Entry(description)); });
  if (!sceneFile && !core.IsNetServer()) return;

  host::Bytes stored = host::SaveScene(core);
  // A server only ever loads scene files, and that is when the plug-ins wrap its renderer.
  if (core.IsNetServer()) host::LoadScene(core, stored);
  if (sceneFile) *sceneFile = std::move(stored);
}

}  // namespace backlot
