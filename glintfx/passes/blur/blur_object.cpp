/*
 * Ties the helper to its versioned parameter tree and restores default parameters when a reference
 * of the wrong kind arrives. Cloning, saving and loading carry the selectable flag by hand.
 */
#include "glintfx/passes/blur/blur_object.h"

namespace glintfx {
namespace {

constexpr int kVersion = 3;
constexpr ParamBlockDesc kBlocks[] = {{"Parameter", 1, kBlurRows}};
constexpr ParamBlockDesc kTree{"", 0, {}, kBlocks};

}  // namespace

DistBlurObject::DistBlurObject()
    : TreeOwner(kDistanceBlurClass, kTree, kVersion, Placement::Attach) {}

void DistBlurObject::SetReference(int i, ReferenceTarget* target) {
  TreeOwner::SetReference(i, target);
  // Equality means that the base took the target, or that null cleared the slot; both are left
  // alone.
  if (i != 0 || Params() == target) return;
  if (!Params()) MakeRefByID(0, CreateParamBlock(kTree, kVersion));
  WriteDefaults(*Params(), kTree);
}

ReferenceTarget* DistBlurObject::Clone(RemapDir& remap) {
  auto* clone = CloneAs<DistBlurObject>(remap);
  clone->selectable = selectable;
  return clone;
}

IOResult DistBlurObject::Save(ISave& save) {
  save.WriteChunk(kSelectableChunk, selectable);
  return IOResult::Ok;
}

IOResult DistBlurObject::Load(ILoad& load) {
  return load.ForEachChunk([&](ChunkID id) {
    return id == kSelectableChunk ? load.ReadValues(selectable) : IOResult::Ok;
  });
}

}  // namespace glintfx
