/*
 * Groups nodes under a key and remembers each node's key, so the two maps have to change together.
 * Both hold plain pointers, so a node must be unregistered before it is destroyed.
 */
#include "norvik/params/static_registry.h"

#include <algorithm>

#include "host/sdk/interface.h"
#include "host/sdk/node.h"

namespace norvik {

StaticParameterRegistry& StaticParameters() {
  static StaticParameterRegistry registry;
  return registry;
}

// The key is taken by value because Unregister may erase the very entry it was read from, as when
// a node is registered beside itself.
void StaticParameterRegistry::Add(Key key, ParameterNode& node) {
  Unregister(node);
  sharers_[key].push_back(&node);
  keys_.emplace(&node, std::move(key));
}

void StaticParameterRegistry::Register(ParameterNode& node, Class_ID ownerClass, int subPid) {
  Key key{nullptr, ownerClass, node.pid, subPid, node.type};
  // Without a host interface the scene stays null, and such nodes are grouped with each other.
  if (const Interface* core = GetCOREInterface()) key.scene = core->GetRootNode()->GetAnchor();
  Add(std::move(key), node);
}

void StaticParameterRegistry::RegisterBeside(const ParameterNode& sharer, ParameterNode& node) {
  Add(keys_.at(&sharer), node);
}

void StaticParameterRegistry::Unregister(const ParameterNode& node) {
  const auto found = keys_.find(&node);
  if (found == keys_.end()) return;
  const auto group = sharers_.find(found->second);
  std::erase(group->second, &node);
  if (group->second.empty()) sharers_.erase(group);
  // Erased last, since found->second was still needed to reach the group.
  keys_.erase(found);
}

std::vector<std::shared_ptr<ParameterNode>> StaticParameterRegistry::OtherSharers(
    const ParameterNode& node) const {
  std::vector<std::shared_ptr<ParameterNode>> others;
  const auto found = keys_.find(&node);
  if (found == keys_.end()) return others;
  for (ParameterNode* sharer : sharers_.at(found->second)) {
    if (sharer != &node) others.push_back(sharer->self.lock());
  }
  return others;
}

}  // namespace norvik
