/*
 * Carries a parameter block stored in an older layout over into a new ParameterBlock once the file
 * has been loaded. The post-load callback decides by the stored version, creates the new block,
 * fills it by one of three ways that depend on the old block's type, and puts it into the owner's
 * slot. PIDConvert translates the old ids and describes groups that the new block may lack. A
 * controller moves as a whole where the new parameter takes it; otherwise the copy falls back to
 * the plain value.
 */
#include "norvik/params/block_conversion.h"

#include <algorithm>

#include "norvik/gradient/gradient.h"
#include "norvik/params/param_block.h"

namespace norvik {
namespace {

// If an id is listed twice, the first pair counts.
int LookUp(PIDTable table, int old) {
  const auto pair = std::ranges::find(table, old, &PIDPair::from);
  return pair == table.end() ? PIDConvert::kNotListed : pair->to;
}

// Without a table an id stays as it is.
int MapPid(const PIDConvert* convert, int old) {
  // Only a missing table keeps the old id. An id that an existing table does not list comes back
  // as kNotListed.
  const int pid = convert ? convert->GetNewPID(old) : PIDConvert::kNoTable;
  return pid == PIDConvert::kNoTable ? old : pid;
}

// The owner may give the new block its defaults and rebind its dialogs.
void Announce(ReferenceTarget& old, ParameterBlock& block) {
  // The new block's address travels in the part id, so a receiver has to cast it back.
  old.NotifyDependents(kForever, reinterpret_cast<PartID>(&block), kRefBlockConverted);
}

// Null when the block has no such group and the converter describes none.
ParameterBlock* FindOrAddGroup(ReferenceTarget& old, ParameterBlock& block, int pid, int sub,
                               const std::string& name, const PIDConvert* convert) {
  if (ParameterBlock* group = block.GetParameterBlock(pid, sub)) return group;
  const ParameterDesc* described = convert ? convert->GetParameterDesc(pid) : nullptr;
  if (!described) return nullptr;
  // A copy, so that the converter's own description keeps its name.
  ParameterDesc row = *described;
  row.name = name.c_str();
  // The count of groups with this pid is the index of the next one: with 0 and 1 there, the new
  // group is 2.
  const int added = block.GetNumberOfSamePids(pid);
  block.CreateParameter(row);
  ParameterBlock* group = block.GetParameterBlock(pid, added);
  if (group) Announce(old, *group);
  return group;
}

// False when there is none or the new parameter cannot take it, so that at least the value moves.
bool MoveController(Control* control, ParameterBlock& block, int pid, int sub) {
  if (control) block.SetController(pid, sub, control, false);
  // Asking for the controller back shows whether the parameter took it.
  return control && block.GetController(pid, sub) == control;
}

void CopyHostBlock(IParamBlock& old, ParameterBlock& block, const PIDConvert* convert) {
  for (int i = 0; i < old.NumParams(); ++i) {
    const int pid = MapPid(convert, i);
    if (MoveController(old.GetController(i), block, pid, 0)) continue;
    // A value of a type not listed here is not copied.
    switch (static_cast<ParamType>(old.GetParameterType(i))) {
      case ParamType::Float:
        block.SetValue(pid, 0, old.GetFloat(i));
        break;
      case ParamType::Int:
      case ParamType::Bool:
        block.SetValue(pid, 0, old.GetInt(i));
        break;
      case ParamType::Color:
      case ParamType::Point3:
        block.SetValue(pid, 0, old.GetPoint3(i));
        break;
    }
  }
}

void CopyTree(ParamBlock& old, ParameterBlock& block, const PIDConvert* convert) {
  std::vector<int> earlierKinds;
  for (int i = 0; i < old.NumChildren(); ++i) {
    if (IParamBlock* values = i == old.HostIndex() ? old.GetHostBlock() : nullptr) {
      // The ids inside a host block have a table of their own, chosen by the kind of the node that
      // holds it. Without one they stay as they are.
      const PIDConvert ids(convert ? convert->GetPIDTable(old.kind) : std::nullopt);
      CopyHostBlock(*values, block, &ids);
    } else if (ParamBlock* child = old.GetChild(i)) {
      // Siblings of one kind are told apart by their order: kinds 5, 7, 5 get the sub-indices 0,
      // 0, 1.
      const int sub = static_cast<int>(std::ranges::count(earlierKinds, child->kind));
      earlierKinds.push_back(child->kind);
      ParameterBlock* group = FindOrAddGroup(old, block, MapPid(convert, child->kind), sub,
                                             old.GetChildName(i), convert);
      // A child without a group in the new block is left out with everything below it.
      if (group) CopyTree(*child, *group, convert);
    }
  }
}

void AddMissingGroups(ParameterBlock& old, ParameterBlock& block, const PIDConvert& convert) {
  for (int n = 0; n < old.NumOwnParameterBlocks(); ++n) {
    int sub = 0;
    const int pid = old.OwnParameterBlockNumToPID(n, &sub);
    ParameterBlock* oldGroup = old.GetParameterBlock(pid, sub);
    ParameterBlock* group = FindOrAddGroup(old, block, MapPid(&convert, pid), sub,
                                           old.GetParameterName(pid, sub), &convert);
    // Goes down through both blocks side by side, so that nested groups are added as well.
    if (oldGroup && group) AddMissingGroups(*oldGroup, *group, convert);
  }
}

// A colour or an opacity that has become a gradient gives a flat one. False for any other value.
bool FillGradient(AColorGradient& gradient, const ParameterValue& value) {
  constexpr float kAlphaPerLevel = 0.003921569f;  // Whole numbers ran from 0 to 255.
  const bool isColor =
      std::holds_alternative<AColor>(value) || std::holds_alternative<Color>(value);
  if (!isColor && !IsSingleNumber(value)) return false;
  Point3 components;
  ToControlValue(value, components);
  // Only whole numbers are scaled: 128 becomes about 0.502, while a float is used as it is.
  if (std::holds_alternative<int>(value)) components.x *= kAlphaPerLevel;
  // The same value at both ends makes the gradient flat.
  for (const float position : {0.f, 1.f}) {
    if (isColor) {
      gradient.SetColor(position, ToColor(components));
    } else {
      gradient.SetAlpha(position, components.x);
    }
  }
  return true;
}

void CopyBlock(ParameterBlock& old, ParameterBlock& block, const PIDConvert* convert) {
  // The groups come first, so that they exist when the loop below hands over values.
  if (convert) AddMissingGroups(old, block, *convert);
  for (const auto& [oldPid, sub] : old.ParamIds()) {
    const int pid = MapPid(convert, oldPid);
    if (MoveController(old.GetController(oldPid, sub), block, pid, sub)) continue;
    ParameterValue value;
    Interval valid = kForever;
    // Read and written at time 0, so where an animated parameter's controller was not taken, just
    // its value at that time remains.
    if (!old.GetValue(oldPid, sub, 0, value, valid)) continue;
    AColorGradient* gradient = block.GetAColorGradient(pid, sub);
    // A gradient that cannot be filled from the value gets it through SetValue, like any other
    // parameter.
    if (!gradient || !FillGradient(*gradient, value)) block.SetValue(pid, sub, 0, value);
  }
}

}  // namespace

int PIDConvert::GetNewPID(int old) const { return pairs_ ? LookUp(*pairs_, old) : kNoTable; }

int PIDConvert::GetNewPID(int old, int sub) const {
  if (!subTables_) return kNotListed;
  // The pairs must be there whenever the sub-tables are, since only the latter are tested.
  if (pairs_->empty() || subTables_->empty()) return kNoTable;
  // Row i of the pairs belongs to sub-table i. The search goes on past a row whose sub-table lacks
  // the id: with 3 listed in two rows and sub-id 2 only in the second table, the second one
  // answers.
  for (std::size_t i = 0; i < std::min(pairs_->size(), subTables_->size()); ++i) {
    const int pid = (*pairs_)[i].from == old ? LookUp((*subTables_)[i], sub) : kNotListed;
    if (pid != kNotListed) return pid;
  }
  return kNotListed;
}

std::optional<PIDTable> PIDConvert::GetPIDTable(int old) const {
  if (!subTables_) return std::nullopt;
  for (std::size_t i = 0; i < std::min(pairs_->size(), subTables_->size()); ++i) {
    // Here the first row with the id decides, even if a later row has it too.
    if ((*pairs_)[i].from == old) return (*subTables_)[i];
  }
  return std::nullopt;
}

const ParameterDesc* PIDConvert::GetParameterDesc(int pid) const {
  const auto row = std::ranges::find_if(desc_, [&](const ParameterDesc& candidate) {
    return candidate.type == ParameterType::Block && candidate.pid == pid;
  });
  return row == desc_.end() ? nullptr : &*row;
}

void ParameterBlockPLCB::proc(ILoad& load) {
  const Ref<ReferenceTarget> old = owner_ ? owner_->GetReference(slot_) : nullptr;
  auto* tree = dynamic_cast<ParamBlock*>(old.get());
  auto* flat = dynamic_cast<IParamBlock*>(old.get());
  if (!tree && !flat) return;
  const int stored = tree ? tree->version : flat->GetVersion();
  const auto listed = std::ranges::find(versions_, stored, &ParamBlockVersion::version);
  // Compared as unsigned, so a stored version of -1 counts as very large and not as older.
  const bool older = static_cast<unsigned>(stored) < static_cast<unsigned>(version_);
  // A listed version is converted whether it is older or not; an unlisted one only if it is older,
  // and then without a converter.
  if (listed == versions_.end() && !older) return;
  const PIDConvert* convert = listed == versions_.end() ? nullptr : listed->convert;

  const AnimateMode notAnimating(false);
  const Ref<ParameterBlock> block = CreateParameterBlock(pid_, rows_, version_);
  // Comes before the copying, so that defaults set by the owner do not overwrite the old values.
  Announce(*old, *block);
  if (tree) {
    // A ParameterBlock is also an IParamBlock, so it has to be tried before the general copy of a
    // host block.
    CopyTree(*tree, *block, convert);
  } else if (auto* own = dynamic_cast<ParameterBlock*>(flat)) {
    CopyBlock(*own, *block, convert);
  } else {
    CopyHostBlock(*flat, *block, convert);
  }
  // Makes IObjLoad ask the user to save the file again.
  load.SetObsolete();
  // Done last, so that the owner's slot receives a block that is already filled.
  owner_->ReplaceReference(slot_, block.get());
}

}  // namespace norvik
