// A block's structure: its parameters, their mirrors, its sub-anims and its references.
#include "norvik/params/parameter_block.h"

#include <algorithm>
#include <cstdio>
#include <unordered_map>

#include "desktop/files.h"
#include "host/sdk/undo.h"
#include "norvik/params/holders.h"
#include "norvik/params/static_registry.h"

namespace norvik {
namespace {

// One above the largest order of the own nodes: 0, 2 and 5 give 6, and an empty table gives 0. The
// sum is a double, in which INT_MAX + 1 does not overflow.
int NextOrder(const ParameterTable& table) {
  int largest = -1;
  for (const ParameterNode* node : table.Own()) largest = std::max(largest, node->order);
  return TruncToInt(largest + 1.0);
}

std::optional<std::string> NameOf(const char* name) {
  return name ? std::optional<std::string>(name) : std::nullopt;
}

bool IsBlock(const ParameterNode* node) { return node->type == ParameterType::Block; }

int NthPid(const ParameterTable& table, const std::vector<ParameterNode*>& nodes, int n, int* sub) {
  if (n < 0 || n >= std::ssize(nodes)) return -1;
  if (sub) *sub = table.SubPidOf(*nodes[n]);
  return nodes[n]->pid;
}

std::vector<ParameterNode*> OwnBlocks(const ParameterTable& table) {
  std::vector<ParameterNode*> nodes = table.Own();
  std::erase_if(nodes, std::not_fn(IsBlock));
  return nodes;
}

std::vector<ParameterNode*> AllButBlocks(const ParameterTable& table) {
  std::vector<ParameterNode*> nodes = table.All();
  std::erase_if(nodes, IsBlock);
  return nodes;
}

// A line for each bucket that has any own parameters, or any mirrors.
std::string ListBuckets(const ParameterTable& table, bool mirrors) {
  std::string text;
  for (const auto& bucket : table.GetBuckets()) {
    const std::size_t lineStart = text.size();
    for (const auto& [node, via] : bucket) {
      if ((via != nullptr) != mirrors) continue;
      char ids[64];
      std::snprintf(ids, sizeof ids, "(PID: %3d | SubPID: %3d", node->pid, table.SubPidOf(*node));
      text += ids;
      if (!mirrors) {
        // Names are set flush right: "Width" gets 11 spaces before it. The min keeps a longer
        // name, which is printed whole, from wrapping the unsigned difference.
        constexpr std::size_t kNameWidth = 16;
        const std::string name = node->name.value_or("");
        text.append(" | Name: ").append(kNameWidth - std::min(kNameWidth, name.size()), ' ') +=
            name;
      }
      text += ") ";
    }
    if (text.size() > lineStart) text += '\n';
  }
  return text;
}

}  // namespace

ParameterBlock* CreateParameterBlock(int pid, ParameterDescs rows, int version) {
  return new ParameterBlock(pid, rows, version);
}

void DestroyParameterBlock(ParameterBlock* block) {
  if (block) block->DeleteThis();
}

// It delegates so that the destructor runs when memory gives out half way.
ParameterBlock::ParameterBlock(int pid, ParameterDescs rows, int version) : ParameterBlock() {
  pid_ = pid;
  version_ = version;
  // A row with a negative PID is passed over. The message about an added parameter is left out,
  // since nothing can depend on the block yet.
  for (const ParameterDesc& row : rows) CreateParameter(row, kAutomaticOrder, false);
}

ParameterBlock::~ParameterBlock() {
  for (const auto& bucket : table_.GetBuckets()) {
    for (const auto& [node, via] : bucket) {
      // A mirrored node belongs to a nested block, which clears it itself.
      if (via) continue;
      if (node->isStatic) StaticParameters().Unregister(*node);
      // Nodes are held by shared pointers and can outlive the block; a null owner shows that it is
      // gone.
      node->owner = nullptr;
    }
  }
}

// The node has no value yet. A reference index, when it has one, must be free.
ParameterNode& ParameterBlock::AddNode(ParameterNode prototype) {
  // The prototype may be a copy of a live node, as in Clone, so what ties it to its old block and
  // value is reset here.
  const auto node = std::make_shared<ParameterNode>(std::move(prototype));
  node->self = node;
  node->owner = this;
  node->holder = nullptr;
  node->target = nullptr;
  if (node->order < 0) node->order = NextOrder(table_);
  // A clone can add slot 2 before slot 0. The slots between are null until their nodes come, and
  // the readers of refs_ allow for that.
  if (node->refIndex >= NumRefs()) refs_.resize(node->refIndex + 1);
  table_.Add(node);
  if (node->refIndex >= 0) refs_[node->refIndex] = node.get();
  return *node;
}

void ParameterBlock::RemoveNode(ParameterNode& node) {
  // Leaving the table may drop the last other hold on the node, and the steps after it still use
  // it.
  const auto kept = node.self.lock();
  // Unregistered first, since Install ends in HandOn and the emptying concerns this node alone.
  StaticParameters().Unregister(node);
  node.isStatic = false;
  table_.Remove(node);
  Install(node, {});
  // Install reaches the block through owner, so this comes last.
  node.owner = nullptr;
}

bool ParameterBlock::CreateParameter(const ParameterDesc& row, int order, bool notify) {
  // -1 stands for no parameter in the answers of the lookups, so no PID may be negative.
  if (row.pid < 0) return false;
  Held value{NewHolder(row.type)};
  if (value.holder) value.holder->SetValue(0, row.initial);
  if (row.type == ParameterType::Block) {
    auto* nested = new ParameterBlock(row.pid, row.desc, row.version);
    nested->bypassTreeView_ = false;
    value.target = nested;
  }

  ParameterNode& node = AddNode({.pid = row.pid,
                                 .type = row.type,
                                 .name = NameOf(row.name),
                                 .dimension = ParameterBlockDimension(row.limits),
                                 .order = order,
                                 .animatable = row.animatable});
  Install(node, value);
  if (row.isStatic) MakeStatic(node);
  if (notify) NotifyDependents(kForever, reinterpret_cast<PartID>(&node), kRefParameterAdded);
  return true;
}

bool ParameterBlock::CloneParameter(int pid, int sub, int order, const char* name,
                                    ParameterBlock* target) {
  const ParameterNode* source = table_.Find(pid, sub);
  if (!source) return false;
  if (!target) target = this;
  RemapDir remap;
  const Held value = Held::Of(*source).Clone(remap);

  ParameterNode copy = *source;
  if (name) copy.name = name;
  copy.order = order;
  // The number belongs to the source's block; Install opens a slot in the target when the value is
  // a reference.
  copy.refIndex = -1;
  copy.isStatic = false;
  ParameterNode& node = target->AddNode(std::move(copy));
  Install(node, value);
  if (source->isStatic) MakeStatic(node);
  target->NotifyDependents(kForever, reinterpret_cast<PartID>(&node), kRefParameterAdded);
  return true;
}

bool ParameterBlock::DestroyParameter(int pid, int sub) {
  ParameterNode* node = table_.Find(pid, sub);
  // Find also answers nodes mirrored from nested blocks, so the removal runs in the block that
  // owns the node. After it the pointer serves only as a yes or no.
  if (node) node->owner->RemoveNode(*node);
  return node;
}

ParameterBlock::Held ParameterBlock::Held::Clone(RemapDir& remap) const {
  if (holder) return {holder->Clone()};
  // What cannot be cloned is shared, sooner than lost.
  ReferenceTarget* clone = remap.CloneRef(target.get());
  return {nullptr, clone ? clone : target.get()};
}

ReferenceTarget* ParameterBlock::Clone(RemapDir& remap) {
  Ref<ParameterBlock> clone = new ParameterBlock(pid_, {}, version_);
  clone->bypassTreeView_ = bypassTreeView_;
  clone->ownerClassID_ = ownerClassID_;
  for (const ParameterNode* source : table_.Own()) {
    // The copy keeps its reference index, so the clone numbers its references as the source does.
    ParameterNode& node = clone->AddNode(*source);
    const bool shared = StaticParameters().IsRegistered(*source);
    // A registered static value is shared with the source; any other is cloned.
    const Held value = shared ? Held::Of(*source) : Held::Of(*source).Clone(remap);
    // An empty slot is left alone, since emptying one renumbers the others.
    if (source->Value()) Install(node, value);
    if (shared) StaticParameters().RegisterBeside(*source, node);
  }
  clone->table_.Arrange(table_.Origins());
  return clone.release();
}

// Gives a node its value. A reference goes into refs_ and through the host to SetReference; a
// holder, or nothing at all, is stored directly and frees the reference slot. False means that the
// reference was refused.
bool ParameterBlock::Install(ParameterNode& node, const Held& value) {
  ParameterBlock& block = *node.owner;
  if (value.target) {
    const bool newSlot = node.refIndex < 0;
    // The slot is opened beforehand because SetReference looks the node up in refs_. A refusal
    // closes it again.
    if (newSlot) {
      block.refs_.push_back(&node);
      node.refIndex = block.NumRefs() - 1;
    }
    // SetReference does the rest.
    if (block.ReplaceReference(node.refIndex, value.target.get()) != RefResult::Fail) return true;
    if (newSlot) {
      block.refs_.pop_back();
      node.refIndex = -1;
    }
    return false;
  }

  // Set before the reference goes, so that the announcement in SetReference already finds the new
  // value; a null target does not clear the holder there.
  node.holder = value.holder;
  if (node.refIndex >= 0) {
    block.DeleteReference(node.refIndex);
    // RenumberReferences drops the nodes whose index is negative, so this must precede it.
    node.refIndex = -1;
    block.RenumberReferences();
  }
  block.UpdateSubAnim(node);
  block.AnnounceNode(node);
  HandOn(node);
  return true;
}

// Rebuilds the list in table order without gaps: nodes listed there with slots 0, 2 and 5 get 0, 1
// and 2. A number taken earlier from GetRefNum may be out of date afterwards.
void ParameterBlock::RenumberReferences() {
  refs_ = table_.Own();
  std::erase_if(refs_, [](const ParameterNode* node) { return node->refIndex < 0; });
  for (int i = 0; i < NumRefs(); ++i) refs_[i]->refIndex = i;
}

ReferenceTarget* ParameterBlock::GetReference(int i) const {
  return i >= 0 && i < NumRefs() && refs_[i] ? refs_[i]->target : nullptr;
}

void ParameterBlock::SetReference(int i, ReferenceTarget* target) {
  ParameterNode* node = i >= 0 && i < NumRefs() ? refs_[i] : nullptr;
  // Setting the same target again announces nothing, and a target that the node does not accept is
  // ignored.
  if (!node || node->target == target || (target && !node->Accepts(target))) return;
  node->target = target;
  // A node has a holder or a target, not both.
  if (target) node->holder = nullptr;
  // Follows the assignment, since it takes the mirrors from the node's present target.
  MirrorNested(*node);
  ArrangeLoadedTable();
  UpdateSubAnim(*node);
  AnnounceNode(*node);
  // A sharer that lets go of a static value does not take it from the others.
  if (target) HandOn(*node);
}

void ParameterBlock::MirrorNested(const ParameterNode& node) {
  if (IsBlock(&node)) table_.Mirror(node, node.target ? &node.Nested()->table_ : nullptr);
}

RefResult ParameterBlock::NotifyRefChanged(Interval, ReferenceTarget* sender, PartID& part,
                                           RefMessage message) {
  const auto isSender = [&](const ParameterNode* node) { return node && node->target == sender; };
  switch (message) {
    case kRefChange: {
      const auto node = std::ranges::find_if(refs_, isSender);
      // Only a change in a map is told as a new value; one from another sender is let through with
      // Succeed.
      if (node == refs_.end() || (*node)->type != ParameterType::Texmap) return RefResult::Succeed;
      AnnounceValue((*node)->pid);
      return RefResult::Stop;
    }
    case kRefSubAnimStructureChanged:
      // A nested block has changed its structure, so its mirrors here are renewed.
      for (const ParameterNode* node : refs_) {
        if (isSender(node)) MirrorNested(*node);
      }
      return RefResult::Succeed;
    case kRefGetParamName: {
      auto& query = *reinterpret_cast<GetParamName*>(part);
      query.name = SubAnimName(query.index);
      return RefResult::Stop;
    }
    case kRefGetControlDim:
      *reinterpret_cast<ParamDimension**>(part) = defaultDim;
      return RefResult::Stop;
    default:
      return RefResult::Succeed;
  }
}

void ParameterBlock::AnnounceNode(ParameterNode& node) {
  NotifyDependents(kForever, reinterpret_cast<PartID>(&node), kRefNodeNameChange);
  NotifyDependents(kForever, 0, kRefSubAnimStructureChanged);
}

bool ParameterBlock::IsIntact() const {
  return std::ranges::all_of(table_.Own(), [](const ParameterNode* node) {
    // An empty map slot counts as whole, while a node of another type needs its value.
    return node->Value() || node->type == ParameterType::Texmap;
  });
}

// Whether each row has a parameter of its PID and type. The SubPIDs are tried from 0 until Find
// gives null: with a Float and an Int under PID 3, an Int row matches at SubPID 1. The rows of a
// nested block are sought in this same table, among the mirrors, and parameters without a row do
// not matter.
bool ParameterBlock::HasLayout(ParameterDescs rows) const {
  return std::ranges::all_of(rows, [&](const ParameterDesc& row) {
    for (int sub = 0; const ParameterNode* node = table_.Find(row.pid, sub); ++sub) {
      if (node->type == row.type) return HasLayout(row.desc);
    }
    return false;
  });
}

ReferenceTarget* ParameterBlock::GetParameter(int pid, int sub) const {
  const ParameterNode* node = table_.Find(pid, sub);
  return node ? node->Value() : nullptr;
}

ParameterBlock* ParameterBlock::GetParameterParent(int pid, int sub) const {
  const ParameterNode* node = table_.Find(pid, sub);
  return node ? node->owner : nullptr;
}

int ParameterBlock::GetParameterType(int pid, int sub) const {
  const ParameterNode* node = table_.Find(pid, sub);
  return node ? static_cast<int>(node->type) : -1;
}

std::string ParameterBlock::GetParameterName(int pid, int sub) const {
  const ParameterNode* node = table_.Find(pid, sub);
  return node ? node->name.value_or("") : "";
}

bool ParameterBlock::SetParameterName(int pid, int sub, const char* name) {
  ParameterNode* node = table_.Find(pid, sub);
  if (!node) return false;
  node->name = NameOf(name);
  node->owner->AnnounceNode(*node);
  return true;
}

int ParameterBlock::NumParams() const { return static_cast<int>(AllButBlocks(table_).size()); }

// Builds the whole list for each call, so a loop over n is quadratic; ParamIds gets the pairs in
// one pass.
int ParameterBlock::ParamNumToPID(int n, int* sub) const {
  return NthPid(table_, AllButBlocks(table_), n, sub);
}

std::vector<std::pair<int, int>> ParameterBlock::ParamIds() const {
  std::vector<std::pair<int, int>> ids;
  for (const auto& bucket : table_.GetBuckets()) {
    // A SubPID is the rank among the bucket's entries of that PID, nested blocks included.
    std::unordered_map<int, int> ranks;
    for (const auto& entry : bucket) {
      // Counted before the block is left out: PIDs 7, 9, 7 with the first a block give (9, 0) and
      // (7, 1).
      const int sub = ranks[entry.node->pid]++;
      if (!IsBlock(entry.node.get())) ids.emplace_back(entry.node->pid, sub);
    }
  }
  return ids;
}

int ParameterBlock::NumOwnParameterBlocks() const {
  return static_cast<int>(OwnBlocks(table_).size());
}

int ParameterBlock::OwnParameterBlockNumToPID(int n, int* sub) const {
  return NthPid(table_, OwnBlocks(table_), n, sub);
}

int ParameterBlock::GetRefNum(int pid, int sub) const {
  const ParameterNode* node = table_.Find(pid, sub);
  // A mirrored node has its index in another block, where the number means another slot.
  return node && node->owner == this ? node->refIndex : -1;
}

void ParameterBlock::PrintHash(const std::string& path) const {
  const std::string text = ListBuckets(table_, false) + '\n' + ListBuckets(table_, true);
  // A debugging aid: there is nobody to tell of a failure.
  static_cast<void>(desktop::ReplaceFile(path, std::as_bytes(std::span(text))));
}

// Sub-anims.

void ParameterBlock::UpdateSubAnim(ParameterNode& node) {
  // A node's order never changes while it is listed, so it is sought among its equals only: a
  // block of n parameters is built, loaded and emptied in time n log n.
  const auto equals = std::ranges::equal_range(subAnims_, node.order, {}, &ParameterNode::order);
  const auto listed = std::ranges::find(equals, &node);
  // Listed are nodes that have a value and are animatable or a block.
  if (!node.Value() || !(node.animatable || IsBlock(&node))) {
    if (listed != equals.end()) subAnims_.erase(listed);
  } else if (listed == equals.end()) {
    // Goes behind its equals, which keeps the list sorted for equal_range and ties in order of
    // arrival.
    subAnims_.insert(equals.end(), &node);
  }
}

bool ParameterBlock::IsAnimatable(int pid, int sub) const {
  const ParameterNode* node = table_.Find(pid, sub);
  return node && node->animatable;
}

bool ParameterBlock::SetAnimatable(int pid, int sub, bool on) {
  ParameterNode* node = table_.Find(pid, sub);
  if (!node || IsBlock(node)) return false;
  if (node->animatable == on) return true;
  // The flag is not recorded, so an undo must not bring the controller back either.
  const SuspendHold suspended;
  if (!on) RemoveController(node);
  node->animatable = on;
  // UpdateSubAnim reads the flag, so it runs after the change.
  node->owner->UpdateSubAnim(*node);
  node->owner->AnnounceNode(*node);
  return true;
}

void ParameterBlock::SetByPassTreeView(bool bypass) {
  bypassTreeView_ = bypass;
  NotifyDependents(kForever, 0, kRefSubAnimStructureChanged);
}

ParameterNode* ParameterBlock::SubAnimNode(int i) const {
  return i >= 0 && i < NumSubs() ? subAnims_[i] : nullptr;
}

Animatable* ParameterBlock::SubAnim(int i) const {
  const ParameterNode* node = SubAnimNode(i);
  return node ? node->Value() : nullptr;
}

std::string ParameterBlock::SubAnimName(int i) const {
  const ParameterNode* node = SubAnimNode(i);
  return node ? node->name.value_or("") : "";
}

ParamDimension* ParameterBlock::GetParamDimension(int subAnim) const {
  ParameterNode* node = SubAnimNode(subAnim);
  return node ? &node->dimension : defaultDim;
}

SClass_ID ParameterBlock::GetAnimParamControlType(int subAnim) const {
  const ParameterNode* node = SubAnimNode(subAnim);
  return node ? node->ControlType() : 0;
}

int ParameterBlock::AnimNumToParamNum(int subAnim) const {
  const ParameterNode* node = SubAnimNode(subAnim);
  // Several parameters can share the PID; the SubPID is not told.
  return node ? node->pid : -1;
}

int ParameterBlock::GetAnimNum(int pid, int sub) const {
  // An unknown parameter gives null, which is not in the list, and a mirrored one is listed by its
  // owner; both answer -1.
  const auto found = std::ranges::find(subAnims_, table_.Find(pid, sub));
  return found == subAnims_.end() ? -1 : static_cast<int>(found - subAnims_.begin());
}

}  // namespace norvik
