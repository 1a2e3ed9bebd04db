// The dialog in which the user edits the nodes that a light leaves out or is limited to.
#pragma once

#include <string>
#include <vector>

#include "desktop/types.h"

namespace host {

struct NameTab;

namespace exclusion_dialog {
inline constexpr int kDialog = 9002;
enum Id {
  kSceneList = 100,
  kChosenList,
  kAdd,
  kRemove,
  kClear,
  kExclude,
  kInclude,
  kIllumination,
  kShadowCasting,
  kBoth,
};
}  // namespace exclusion_dialog

// True after OK; otherwise the list is as it was.
bool EditExclusionList(desktop::WindowHandle parent, NameTab& list,
                       const std::vector<std::string>& sceneNames, bool withShadowOptions);

}  // namespace host
