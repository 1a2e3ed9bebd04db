/*
 * Builds, fills and checks container trees by recursing through a static description. Children are
 * matched by index, so the order in which CreateParamBlock adds them is the one that WriteDefaults
 * and Conforms count on.
 */
#include "glintfx/base/param_tree.h"

namespace glintfx {

ParamBlock* CreateParamBlock(const ParamBlockDesc& desc, int version) {
  // The Ref holds the container while it is being filled; release() then hands it over, and the
  // caller has to take hold of it.
  Ref<ParamBlock> block = new ParamBlock;
  block->kind = desc.kind;
  block->version = version;
  for (const ParamBlockDesc& child : desc.children) {
    block->AddChild(CreateParamBlock(child, version), child.name);
  }
  if (!desc.rows.empty()) {
    block->AddHostBlock(CreateParameterBlock(LayoutOf(desc.rows), version), LabelsOf(desc.rows));
  }
  return block.release();
}

void WriteDefaults(ParamBlock& tree, const ParamBlockDesc& desc) {
  for (int i = 0; i < std::ssize(desc.children); ++i) {
    if (ParamBlock* child = tree.GetChild(i)) WriteDefaults(*child, desc.children[i]);
  }
  WriteDefaults(tree.GetHostBlock(), desc.rows);
}

bool Conforms(const ParamBlock* tree, const ParamBlockDesc& desc) {
  if (!tree) return false;
  for (int i = 0; i < std::ssize(desc.children); ++i) {
    // A missing child arrives as null and fails in the nested call.
    if (!Conforms(tree->GetChild(i), desc.children[i])) return false;
  }
  // A container described without rows asks nothing of its host block.
  return desc.rows.empty() || Conforms(tree->GetHostBlock(), desc.rows);
}

IParamBlock* ChildHostBlock(const ParamBlock* tree, int i) {
  const ParamBlock* child = tree ? tree->GetChild(i) : nullptr;
  return child ? child->GetHostBlock() : nullptr;
}

std::vector<ParamBlock::ParamLabel> LabelsOf(ParamRows rows) {
  std::vector<ParamBlock::ParamLabel> labels;
  for (const ParamRow& row : rows) labels.push_back({row.name, row.dim});
  return labels;
}

}  // namespace glintfx
