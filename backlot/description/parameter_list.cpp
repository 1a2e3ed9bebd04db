/*
 * Lists the parameters found below an object, each with the path of its groups, and finds those
 * that a written path means. ListBelow descends through the sub-animatables until it meets a
 * parameter block, whose parameters it lists under the groups passed so far. MatchParameters
 * searches the finished list and may answer several parameters, or none.
 */
#include "backlot/description/parameter_list.h"

#include <algorithm>
#include <set>

#include "norvik/params/parameter_block.h"

namespace backlot {
namespace {

using namespace host;
using List = std::vector<ListedParameter>;

void ListLibraryBlock(norvik::ParameterBlock& block, const std::string& groups, List& list) {
  // The set puts the parameters in order of id and drops repeated ids.
  std::set<int> ids;
  // A negative id marks the end of the block's parameters.
  for (int n = 0, id; (id = block.ParamNumToPID(n)) >= 0; ++n) {
    // A block also shows the parameters of those nested in it.
    if (block.GetParameterParent(id) == &block) ids.insert(id);
  }
  for (const int id : ids) list.push_back({groups, block.GetParameterName(id), id, &block});

  // Nested blocks follow the block's own parameters. The parameter that holds one names its group:
  // below "Glow" the groups become "Glow/".
  for (int n = 0; n < block.NumOwnParameterBlocks(); ++n) {
    const int id = block.OwnParameterBlockNumToPID(n);
    ListLibraryBlock(*block.GetParameterBlock(id), groups + block.GetParameterName(id) + "/", list);
  }
}

void ListBelow(Animatable& level, const std::string& groups, List& list) {
  // Tested first, since a library block that is also an IParamBlock would otherwise be listed
  // without its nested groups.
  if (auto* library = dynamic_cast<norvik::ParameterBlock*>(&level)) {
    ListLibraryBlock(*library, groups, list);
  } else if (auto* block = dynamic_cast<IParamBlock*>(&level)) {
    for (int id = 0; id < block->NumParams(); ++id) {
      list.push_back({groups, block->GetParameterName(id), id, block});
    }
  } else {
    for (int i = 0; i < level.NumSubs(); ++i) {
      Animatable* below = level.SubAnim(i);
      if (!below) continue;
      // A block is no group of its own: its parameters are those of whatever holds it.
      const bool isBlock = dynamic_cast<IParamBlock*>(below) != nullptr;
      ListBelow(*below, isBlock ? groups : groups + level.SubAnimName(i) + "/", list);
    }
  }
}

std::string_view WithoutLastBlanks(std::string_view name) {
  // For a name of blanks alone, npos + 1 wraps to 0 and gives an empty text.
  return name.substr(0, name.find_last_not_of(' ') + 1);
}

// Paths are compared whole and never split, since a name may hold a slash.
bool Answers(const ListedParameter& parameter, std::string_view groups, std::string_view path) {
  // With the groups "Glow/", the path "Glow/Size" leaves "Size" to compare, and "Glow/3" finds the
  // parameter with id 3.
  if (!path.starts_with(groups)) return false;
  const std::string_view last = path.substr(groups.size());
  return last == parameter.name || last == WithoutLastBlanks(parameter.name) ||
         last == std::to_string(parameter.id);
}

List Match(const List& list, std::string_view path, bool withGroups) {
  List matches;
  for (const ListedParameter& parameter : list) {
    // The first match in a block wins. Looking at the last match is enough because a block's
    // parameters stand together in the list.
    if (!matches.empty() && matches.back().block == parameter.block) continue;
    if (Answers(parameter, withGroups ? parameter.groups : "", path)) matches.push_back(parameter);
  }
  return matches;
}

}  // namespace

List ListParameters(Animatable& object) {
  List list;
  ListBelow(object, "", list);
  return list;
}

List MatchParameters(const List& list, std::string_view path) {
  List matches = Match(list, path, true);
  // Names without groups count only if no full path matched: "Size" finds one inside a group only
  // when none stands outside.
  return matches.empty() ? Match(list, path, false) : matches;
}

}  // namespace backlot
