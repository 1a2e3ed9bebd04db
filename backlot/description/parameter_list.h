// The parameters of a plug-in's object, under the paths by which a description reaches them. They
// are found by walking the object's tree of tracks, so no class needs a table here.
#pragma once

#include <string>
#include <vector>

#include "host/sdk/param_block.h"

namespace backlot {

struct ListedParameter {
  std::string groups;  // Each with a slash behind it.
  std::string name;
  int id = 0;
  host::IParamBlock* block = nullptr;  // The host's or the library's.
};

// Those of one block stand together, by ascending id. The object may itself be a block.
std::vector<ListedParameter> ListParameters(host::Animatable& object);

// What a path stands for: nothing, one parameter, or one from each group that it could mean. Where
// a group has a name twice, the name means the first.
std::vector<ListedParameter> MatchParameters(const std::vector<ListedParameter>& list,
                                             std::string_view path);

}  // namespace backlot
