// A block's static parameters: joining, leaving and handing on a shared value.
#include <unordered_map>
#include <utility>

#include "norvik/params/parameter_block.h"
#include "norvik/params/static_registry.h"

namespace norvik {
namespace {

// Each sharer that is handed a value would otherwise hand it on again.
class HandingOn {
 public:
  HandingOn() { active_ = true; }
  ~HandingOn() { active_ = false; }
  HandingOn(const HandingOn&) = delete;
  HandingOn& operator=(const HandingOn&) = delete;

  static bool Active() { return active_; }

 private:
  static inline bool active_ = false;
};

}  // namespace

bool ParameterBlock::IsStatic(int pid, int sub) const {
  const ParameterNode* node = table_.Find(pid, sub);
  return node && node->isStatic;
}

bool ParameterBlock::SetStatic(int pid, int sub, bool on) {
  ParameterNode* node = table_.Find(pid, sub);
  if (!node) return false;
  if (node->isStatic == on) return true;
  if (on) {
    MakeStatic(*node);
    return true;
  }
  RemapDir remap;
  const Held copy = Held::Of(*node).Clone(remap);
  StaticParameters().Unregister(*node);
  node->isStatic = false;
  Install(*node, copy);
  return true;
}

// A newcomer takes the value that the others have.
void ParameterBlock::MakeStatic(ParameterNode& node) {
  ParameterBlock& block = *node.owner;
  StaticParameters().Register(node, block.ownerClassID_, block.table_.SubPidOf(node));
  node.isStatic = true;
  const auto others = StaticParameters().OtherSharers(node);
  if (others.empty()) {
    block.NotifyDependents(kForever, reinterpret_cast<PartID>(&node), kRefNodeNameChange);
  } else {
    Install(node, Held::Of(*others.front()));
  }
}

void ParameterBlock::HandOn(const ParameterNode& node) {
  if (!node.isStatic || HandingOn::Active()) return;
  const HandingOn handingOn;
  const Held value = Held::Of(node);
  for (const auto& other : StaticParameters().OtherSharers(node)) {
    if (other->owner && other->Value() != node.Value()) Install(*other, value);
  }
}

void ParameterBlock::RefAdded(ReferenceMaker* maker) {
  if (ownerClassID_ == Class_ID{}) ownerClassID_ = maker->ClassID();
  const auto* parent = dynamic_cast<const ParameterBlock*>(maker);
  if (!adopted_ && (!parent || parent->adopted_)) Adopt();
}

// A loaded static parameter keeps to itself until its block has an owner, so that a file which is
// refused or dropped changes nothing. Then its value, the newer one, goes to all the sharers.
void ParameterBlock::Adopt() {
  adopted_ = true;
  // Ranked in one pass, before any is handed on, which can change the mirrors.
  std::vector<std::pair<std::shared_ptr<ParameterNode>, int>> own;
  for (const auto& bucket : table_.GetBuckets()) {
    std::unordered_map<int, int> ranks;
    for (const auto& [node, via] : bucket) {
      const int sub = ranks[node->pid]++;
      if (!via) own.emplace_back(node, sub);
    }
  }
  for (const auto& [node, sub] : own) {
    if (node->owner != this) continue;
    if (node->isStatic && !StaticParameters().IsRegistered(*node)) {
      StaticParameters().Register(*node, ownerClassID_, sub);
      HandOn(*node);
    }
    if (ParameterBlock* nested = node->Nested(); nested && !nested->adopted_) nested->Adopt();
  }
}

}  // namespace norvik
