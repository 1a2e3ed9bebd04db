/*
 * Builds a parameter block from a table, checks a block against it and answers name queries; a
 * parameter's place in the table is its index in the block.
 */
#include "host/core/block_owner.h"

#include <vector>

#include "host/sdk/undo.h"

namespace host {

IParamBlock* CreateHostBlock(std::span<const HostParam> params) {
  std::vector<ParamBlockDescID> layout;
  for (int i = 0; i < std::ssize(params); ++i) layout.push_back({params[i].type, true, i});
  IParamBlock* block = CreateParameterBlock(layout, 1);

  const AnimateMode notAnimating(false);
  const SuspendHold suspended;
  for (int i = 0; i < std::ssize(params); ++i) {
    // If the block refuses the whole point, x alone is set, as for a single number.
    if (!block->SetValue(i, 0, params[i].initial)) block->SetValue(i, 0, params[i].initial.x);
  }
  return block;
}

bool HasLayout(const IParamBlock* block, std::span<const HostParam> params) {
  if (!block || block->NumParams() != std::ssize(params)) return false;
  for (int i = 0; i < std::ssize(params); ++i) {
    if (block->GetParameterType(i) != static_cast<int>(params[i].type)) return false;
  }
  return true;
}

RefResult AnswerParamName(std::span<const HostParam> params, PartID part, RefMessage message) {
  if (message != kRefGetParamName) return RefResult::Succeed;
  auto& query = *reinterpret_cast<GetParamName*>(part);
  // An index past the table's end leaves the name untouched, but the answer is still Stop.
  if (query.index < std::ssize(params)) query.name = params[query.index].name;
  return RefResult::Stop;
}

}  // namespace host
