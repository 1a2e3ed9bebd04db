/*
 * Keeps a list of names with flags, finds a name's first index or -1, and saves and loads the list
 * in order, so that indices survive.
 */
#include "host/sdk/name_tab.h"

#include <algorithm>
#include <utility>

namespace host {
namespace {

constexpr ChunkID kFlagsChunk = 1;
constexpr ChunkID kNameChunk = 2;

}  // namespace

int NameTab::FindName(const std::string& name) const {
  const auto found = std::ranges::find(names, name);
  return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

IOResult NameTab::Save(ISave& save) const {
  save.WriteChunk(kFlagsChunk, flags);
  for (const std::string& name : names) save.WriteTextChunk(kNameChunk, name);
  return IOResult::Ok;
}

IOResult NameTab::Load(ILoad& load) {
  NameTab loaded;
  const IOResult result = load.ForEachChunk([&](ChunkID id) {
    if (id == kFlagsChunk) return load.ReadValues(loaded.flags);
    return id == kNameChunk ? load.ReadText(loaded.names.emplace_back()) : IOResult::Ok;
  });
  // Reading goes into a separate table, so a failed load leaves the present one as it was.
  if (result == IOResult::Ok) *this = std::move(loaded);
  return result;
}

}  // namespace host
