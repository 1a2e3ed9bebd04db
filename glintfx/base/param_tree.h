// Trees of parameter containers, built from static descriptions and checked against them.
#pragma once

#include <span>
#include <vector>

#include "glintfx/base/param_rows.h"
#include "norvik/params/param_block.h"

namespace glintfx {

using norvik::ParamBlock;

// One container: its nested containers come first, then the host block of its rows, if any.
struct ParamBlockDesc {
  const char* name;  // As a child of its parent.
  int kind;
  ParamRows rows = {};
  std::span<const ParamBlockDesc> children = {};
};

// A new tree that nothing holds yet. Its parameters are zero.
ParamBlock* CreateParamBlock(const ParamBlockDesc& desc, int version = ParamBlock::kCurrentVersion);

// The full defaults of every described block.
void WriteDefaults(ParamBlock& tree, const ParamBlockDesc& desc);

// Whether a tree has every described block, with the described parameter types. It may have
// further children. False for null.
bool Conforms(const ParamBlock* tree, const ParamBlockDesc& desc);

// The host block of child i; null when there is none.
IParamBlock* ChildHostBlock(const ParamBlock* tree, int i);

std::vector<ParamBlock::ParamLabel> LabelsOf(ParamRows rows);

}  // namespace glintfx
