/*
 * Keeps parameter nodes in buckets chosen by PID modulo the bucket count, where order within a
 * bucket carries meaning: a SubPID is found by counting entries of the same PID from the front.
 * Adding therefore appends, and mirroring a nested block leaves surviving entries where they are.
 * Origins writes that order down as pairs of PID and reference index, and Arrange restores it on a
 * table that holds matching entries. The node functions decide from a parameter's type which kind
 * of object it can refer to.
 */
#include "norvik/params/parameter_node.h"

#include <algorithm>

#include "host/sdk/material.h"
#include "norvik/params/parameter_block.h"

namespace norvik {
namespace {

using Entry = ParameterTable::Entry;

int SourceOf(const Entry& entry) { return entry.via ? entry.via->refIndex : -1; }

}  // namespace

bool ParameterNode::IsNumeric() const {
  using enum ParameterType;
  return type == Float || type == Int || type == Bool || type == AColor || type == Point3 ||
         type == Color;
}

ParameterBlock* ParameterNode::Nested() const {
  return type == ParameterType::Block ? static_cast<ParameterBlock*>(target) : nullptr;
}

bool ParameterNode::Accepts(ReferenceTarget* object) const {
  if (type == ParameterType::Block) return dynamic_cast<ParameterBlock*>(object);
  if (type == ParameterType::Texmap) return dynamic_cast<Texmap*>(object);
  // A null object fails the first cast, so SuperClassID is not reached. A Parameter is refused
  // even if it is a Control too, since it belongs in holder and not in target.
  return IsNumeric() && dynamic_cast<Control*>(object) && !dynamic_cast<Parameter*>(object) &&
         object->SuperClassID() == ControlType();
}

SClass_ID ParameterNode::ControlType() const {
  using enum ParameterType;
  return type == AColor || type == Point3 || type == Color ? kPoint3ControlSuperClass
                                                           : kFloatControlSuperClass;
}

std::span<const Entry> ParameterTable::BucketOf(int pid) const {
  // The remainder of a negative PID is negative, as -1 % 20 is -1, and would index outside the
  // array.
  if (pid < 0) return {};
  return buckets_[pid % kBuckets];
}

ParameterNode* ParameterTable::Find(int pid, int sub) const {
  int rank = 0;
  for (const Entry& entry : BucketOf(pid)) {
    // The rank advances only on a matching PID. PIDs 3, 23 and 3 share bucket 3, and Find(3, 1)
    // skips the 23 and returns the third entry.
    if (entry.node->pid == pid && rank++ == sub) return entry.node.get();
  }
  return nullptr;
}

int ParameterTable::Count(int pid) const {
  return static_cast<int>(
      std::ranges::count_if(BucketOf(pid), [&](const Entry& e) { return e.node->pid == pid; }));
}

int ParameterTable::SubPidOf(const ParameterNode& node) const {
  int rank = 0;
  for (const Entry& entry : BucketOf(node.pid)) {
    if (entry.node.get() == &node) return rank;
    if (entry.node->pid == node.pid) ++rank;
  }
  return -1;
}

std::vector<ParameterNode*> ParameterTable::All() const {
  std::vector<ParameterNode*> nodes;
  for (const auto& bucket : buckets_) {
    for (const Entry& entry : bucket) nodes.push_back(entry.node.get());
  }
  return nodes;
}

std::vector<ParameterNode*> ParameterTable::Own() const {
  std::vector<ParameterNode*> nodes;
  for (const auto& bucket : buckets_) {
    for (const Entry& entry : bucket) {
      if (!entry.via) nodes.push_back(entry.node.get());
    }
  }
  return nodes;
}

void ParameterTable::Add(std::shared_ptr<ParameterNode> node) {
  // The PID must not be negative here or in Remove, as neither goes through BucketOf.
  auto& bucket = buckets_[node->pid % kBuckets];
  bucket.push_back({std::move(node)});
}

void ParameterTable::Remove(const ParameterNode& node) {
  std::erase_if(buckets_[node.pid % kBuckets],
                [&](const Entry& entry) { return entry.node.get() == &node; });
}

void ParameterTable::Mirror(const ParameterNode& via, const ParameterTable* nested) {
  for (int i = 0; i < kBuckets; ++i) {
    // Without a nested table the list stays empty, so each mirror of via is dropped. The nested
    // table's own mirrors are copied too, which brings deeper blocks up one level at a time.
    std::vector<Entry> missing = nested ? nested->buckets_[i] : std::vector<Entry>();
    // A mirror that is still wanted keeps its place, and so its SubPID.
    std::erase_if(buckets_[i], [&](const Entry& entry) {
      if (entry.via != &via) return false;
      const auto wanted = std::ranges::find(missing, entry.node, &Entry::node);
      if (wanted == missing.end()) return true;
      // Taken off the list so that it is not appended a second time below.
      missing.erase(wanted);
      return false;
    });
    for (Entry& entry : missing) buckets_[i].push_back({std::move(entry.node), &via});
  }
}

std::vector<ParameterTable::Origin> ParameterTable::Origins() const {
  std::vector<Origin> origins;
  for (const auto& bucket : buckets_) {
    for (const Entry& entry : bucket) origins.push_back({entry.node->pid, SourceOf(entry)});
  }
  return origins;
}

void ParameterTable::Arrange(std::span<const Origin> origins) {
  std::array<int, kBuckets> placed{};
  for (const Origin& origin : origins) {
    if (origin.pid < 0) continue;
    const int i = origin.pid % kBuckets;
    // The first placed[i] entries are settled. Rotating the match to that point keeps the others
    // in order: A B C with origins C, A becomes C A B. Origins without a match are skipped, and
    // unlisted entries end up last.
    const auto next = buckets_[i].begin() + placed[i];
    const auto found = std::find_if(next, buckets_[i].end(), [&](const Entry& entry) {
      return entry.node->pid == origin.pid && SourceOf(entry) == origin.refIndex;
    });
    if (found == buckets_[i].end()) continue;
    std::rotate(next, found, found + 1);
    ++placed[i];
  }
}

bool ParameterTable::HasPlainSubPids() const {
  std::vector<Origin> origins = Origins();
  // The sort must be stable to keep each PID's entries in SubPID order. Sources -1, 2, 5 under one
  // PID then pass, while 2, -1 fail because an own parameter follows a mirror.
  std::ranges::stable_sort(origins, {}, &Origin::pid);
  return std::ranges::is_sorted(origins, {}, [](Origin o) { return std::pair(o.pid, o.refIndex); });
}

}  // namespace norvik
