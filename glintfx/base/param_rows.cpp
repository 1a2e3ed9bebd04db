/*
 * Derives a block's layout, type check, defaults and query answers from its table of rows. Values
 * of every type travel as a Point3, a single number in x, which lets WriteDefaults treat all rows
 * alike. Blocks are addressed by a row's id but queries by its position, so the two must agree.
 */
#include "glintfx/base/param_rows.h"

#include <algorithm>

namespace glintfx {
namespace {

bool IsTriple(ParamType type) { return type == ParamType::Color || type == ParamType::Point3; }

const ParamRow* RowAt(ParamRows rows, int i) {
  return i >= 0 && i < std::ssize(rows) ? &rows[i] : nullptr;
}

}  // namespace

std::vector<ParamBlockDescID> LayoutOf(ParamRows rows) {
  std::vector<ParamBlockDescID> layout;
  for (const ParamRow& row : rows) layout.push_back({row.type, row.animatable, row.id});
  return layout;
}

// Further parameters in the block go unnoticed, and an empty table accepts any block but null.
bool Conforms(const IParamBlock* block, ParamRows rows) {
  return block && std::ranges::all_of(rows, [block](const ParamRow& row) {
           return block->GetParameterType(row.id) == static_cast<int>(row.type);
         });
}

Point3 ReadValue(IParamBlock& block, const ParamRow& row, TimeValue t) {
  if (IsTriple(row.type)) return block.GetPoint3(row.id, t);
  if (row.type == ParamType::Float) return {block.GetFloat(row.id, t)};
  // Whole numbers pass through a float here, which is exact for all of them only up to 16777216.
  return {static_cast<float>(block.GetInt(row.id, t))};
}

void WriteValue(IParamBlock& block, const ParamRow& row, TimeValue t, Point3 value) {
  if (IsTriple(row.type)) {
    block.SetValue(row.id, t, value);
  } else if (row.type == ParamType::Float) {
    block.SetValue(row.id, t, value.x);
  } else {
    block.SetValue(row.id, t, TruncToInt(value.x));
  }
}

void WriteDefaults(IParamBlock* block, ParamRows rows, Defaults which) {
  if (!block) return;
  const AnimateMode plainValues(false);
  for (const ParamRow& row : rows) {
    // FirstUse does not look at hasDefault, so a row marked both NoDefault and FirstUse is written
    // in that pass alone.
    if (which == Defaults::Full ? row.hasDefault : row.firstUse) {
      WriteValue(*block, row, 0, row.initial);
    }
  }
}

RefResult AnswerParamQuery(ParamRows rows, PartID part, RefMessage message) {
  if (message == kRefGetParamName) {
    // For these two messages the part carries a pointer to the query, so the message must be known
    // before the cast.
    auto& query = *reinterpret_cast<GetParamName*>(part);
    const ParamRow* row = RowAt(rows, query.index);
    query.name = row ? row->name : "";
  } else if (message == kRefGetParamDim) {
    auto& query = *reinterpret_cast<GetParamDim*>(part);
    const ParamRow* row = RowAt(rows, query.index);
    query.dim = norvik::ParamBlockDimensionTable(row ? row->dim : Dim::Default);
  } else {
    return RefResult::Succeed;
  }
  return RefResult::Stop;
}

}  // namespace glintfx
