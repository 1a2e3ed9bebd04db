/*
 * Translates block numbers into places in the parameter tree and names new list items. DescOf and
 * FindBlock both go through ChildOf, so a block's description and its container come from the same
 * child of the root. Where that child is a list, both go one level further down, to the globals at
 * its head.
 */
#include "glintfx/flare/model/flare_tree.h"

#include <optional>
#include <string>

namespace glintfx {
namespace {

// The child of the root that is the block, or whose list the block heads.
std::optional<FlareChild> ChildOf(FlareBlock block) {
  // The two enums number differently, so a cast would not do: InterferenceStreaks is block 5 but
  // child 8.
  switch (block) {
    case FlareBlock::Globals:
      return FlareChild::Globals;
    case FlareBlock::Glow:
      return FlareChild::Glow;
    case FlareBlock::OuterGlow:
      return FlareChild::OuterGlow;
    case FlareBlock::AnamorphicStreaks:
      return FlareChild::AnamorphicStreaks;
    case FlareBlock::RandomStreaks:
      return FlareChild::RandomStreaks;
    case FlareBlock::InterferenceStreaks:
      return FlareChild::InterferenceStreaks;
    case FlareBlock::CentralRing:
      return FlareChild::CentralRing;
    case FlareBlock::StarFilter:
      return FlareChild::StarList;
    case FlareBlock::LensReflections:
      return FlareChild::ReflectionList;
    case FlareBlock::Fractal:
      return FlareChild::Fractal;
    default:
      return {};
  }
}

bool IsList(FlareChild child) { return !kFlareChildren[Index(child)].children.empty(); }

}  // namespace

const ParamBlockDesc& DescOf(FlareBlock block) {
  if (const auto child = ChildOf(block)) {
    const ParamBlockDesc& desc = kFlareChildren[Index(*child)];
    return IsList(*child) ? desc.children.front() : desc;
  }
  if (block == FlareBlock::Star) return kStarDesc;
  if (block == FlareBlock::Reflection || block == FlareBlock::FirstSetReflection) {
    return kReflectionDesc;
  }
  return kFlareDesc;
}

ParamBlock* FindBlock(const ParamBlock* root, FlareBlock block) {
  const auto child = ChildOf(block);
  ParamBlock* found = root && child ? root->GetChild(Index(*child)) : nullptr;
  return found && IsList(*child) ? found->GetChild(0) : found;
}

bool AddNumberedChild(ParamBlock& list, ParamBlock* child, const ParamBlockDesc& desc, int number) {
  // Holds a reference during the call, so a child that the list refuses is freed on return.
  const Ref<ParamBlock> freedIfRefused = child;
  // Star number 9 becomes "Star 09", and number 12 becomes "Star 12".
  return list.AddChild(
      child, std::string(desc.name) + (number < 10 ? " 0" : " ") + std::to_string(number));
}

}  // namespace glintfx
