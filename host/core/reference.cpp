#include "host/sdk/reference.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <unordered_set>

#include "host/sdk/dimension.h"

namespace host {
namespace {

// Counts the changes to the dependents of every target, so that a notification can tell cheaply
// whether its makers' answers changed any.
std::atomic<std::uint64_t> dependentChanges{0};

void CountDependentChange() { dependentChanges.fetch_add(1, std::memory_order_relaxed); }

template <class T>
bool EraseOne(std::vector<T*>& list, const T* item) {
  // From the back: links go last first when a maker lets go of all of its targets, so that letting
  // go of n of them takes time linear in n.
  const auto found = std::ranges::find(list.rbegin(), list.rend(), item);
  if (found == list.rend()) return false;
  list.erase(std::next(found).base());
  return true;
}

}  // namespace

ParamDimension* Animatable::GetParamDimension(int) const { return defaultDim; }

ReferenceMaker::~ReferenceMaker() {
  while (!targets_.empty()) Unlink(targets_.back());
}

void ReferenceMaker::Unlink(ReferenceTarget* target) {
  if (!EraseOne(targets_, target)) return;
  EraseOne(target->dependents_, this);
  CountDependentChange();
  target->MaybeAutoDelete();
}

RefResult ReferenceMaker::ReplaceReference(int i, ReferenceTarget* target) {
  ReferenceTarget* const old = GetReference(i);
  if (target == old) return RefResult::Succeed;
  if (target) {
    const auto* self = dynamic_cast<const ReferenceTarget*>(this);
    if (self && target->DependsOn(self)) return RefResult::Fail;
    // The link comes first, so that the target is held while SetReference tells others of it.
    targets_.push_back(target);
    target->dependents_.push_back(this);
    CountDependentChange();
  }
  SetReference(i, target);
  if (target && GetReference(i) != target) {
    EraseOne(targets_, target);
    EraseOne(target->dependents_, this);
    CountDependentChange();
    return RefResult::Fail;
  }
  if (target) target->RefAdded(this);
  if (old) Unlink(old);
  return RefResult::Succeed;
}

void ReferenceMaker::DeleteAllRefsFromMe() {
  for (int i = NumRefs() - 1; i >= 0; --i) DeleteReference(i);
}

bool ReferenceMaker::DependsOn(const ReferenceTarget* target) const {
  if (this == target) return true;
  // A target that nothing refers to, as every new one, cannot be reached.
  if (!target->HasDependents()) return false;
  std::vector<const ReferenceMaker*> pending{this};
  std::unordered_set<const ReferenceMaker*> seen;
  while (!pending.empty()) {
    const ReferenceMaker* maker = pending.back();
    pending.pop_back();
    for (const ReferenceTarget* next : maker->targets_) {
      if (next == target) return true;
      if (seen.insert(next).second) pending.push_back(next);
    }
  }
  return false;
}

ReferenceTarget* RemapDir::CloneRef(ReferenceTarget* target) {
  if (!target) return nullptr;
  if (const auto known = clones_.find(target); known != clones_.end()) return known->second;
  ReferenceTarget* clone = target->Clone(*this);
  clones_.emplace(target, clone);
  return clone;
}

ReferenceTarget::~ReferenceTarget() {
  anchor_->target = nullptr;
  NotifyDependents(kForever, kPartAll, kRefTargetDeleted);
  while (!dependents_.empty()) {
    // Every link is listed once on each side, so a maker that refers to this target twice is
    // listed twice in each; each copy is taken from the back, where it lies.
    ReferenceMaker* maker = dependents_.back();
    dependents_.pop_back();
    EraseOne(maker->targets_, this);
    while (EraseOne(maker->targets_, this)) EraseOne(dependents_, maker);
    CountDependentChange();
    for (int i = maker->NumRefs() - 1; i >= 0; --i) {
      if (maker->GetReference(i) == this) maker->SetReference(i, nullptr);
    }
  }
}

void ReferenceTarget::NotifyDependents(Interval changed, PartID part, RefMessage message) {
  if (dependents_.empty()) return;
  const bool travels = message == kRefChange || message == kRefSubAnimStructureChanged;

  // A maker may answer by dropping references, which can destroy other makers or this target. So
  // long as no answer has changed any target's dependents, every maker of the copy still depends
  // on this one; after a change they are looked up afresh, in a set, so that telling n makers
  // takes time linear in n.
  const auto anchor = anchor_;
  const ReferenceTarget* const self = anchor->target;
  const std::vector<ReferenceMaker*> makers = dependents_;
  const std::uint64_t unchanged = dependentChanges.load(std::memory_order_relaxed);
  std::uint64_t lookedUp = unchanged;
  std::unordered_set<const ReferenceMaker*> current;
  const auto stillDepends = [&](const ReferenceMaker* maker) {
    if (anchor->target != self) return false;
    const std::uint64_t now = dependentChanges.load(std::memory_order_relaxed);
    if (now == unchanged) return true;
    if (now != lookedUp) {
      current = {dependents_.begin(), dependents_.end()};
      lookedUp = now;
    }
    return current.contains(maker);
  };
  std::unordered_set<const ReferenceMaker*> told;
  for (ReferenceMaker* maker : makers) {
    if (!told.insert(maker).second || !stillDepends(maker)) continue;
    PartID ownPart = part;
    const RefResult result = maker->NotifyRefChanged(changed, this, ownPart, message);
    if (travels && result == RefResult::Succeed && stillDepends(maker)) {
      maker->PassOn(changed, ownPart, message);
    }
  }
}

void ReferenceTarget::PassOn(Interval changed, PartID part, RefMessage message) {
  NotifyDependents(changed, part, message);
}

void ReferenceTarget::MaybeAutoDelete() {
  const auto anchor = anchor_;
  if (!anchor->target || anchor->pins > 0 || HasDependents()) return;
  // Pinned meanwhile, so that nothing in its destructor can delete it a second time.
  ++anchor->pins;
  AutoDelete();
  --anchor->pins;
}

}  // namespace host
