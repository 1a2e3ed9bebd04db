#include "norvik/params/static_registry.h"

#include <algorithm>

#include "host/sdk/interface.h"
#include "host/sdk/node.h"

namespace norvik {

StaticParameterRegistry& StaticParameters() {
  static StaticParameterRegistry registry;
  return registry;
}

void StaticParameterRegistry::Register(ParameterNode& node, Class_ID ownerClass, int subPid) {
  Key key{nullptr, ownerClass, node.pid, subPid, node.type};
  if (const Interface* core = GetCOREInterface()) key.scene = core->GetRootNode()->GetAnchor();
  sharers_.push_back({std::move(key), &node});
}

void StaticParameterRegistry::RegisterBeside(const ParameterNode& sharer, ParameterNode& node) {
  sharers_.push_back({Find(sharer)->key, &node});
}

void StaticParameterRegistry::Unregister(const ParameterNode& node) {
  std::erase_if(sharers_, [&](const Sharer& sharer) { return sharer.node == &node; });
}

const StaticParameterRegistry::Sharer* StaticParameterRegistry::Find(
    const ParameterNode& node) const {
  const auto found = std::ranges::find(sharers_, &node, &Sharer::node);
  return found == sharers_.end() ? nullptr : &*found;
}

std::vector<std::shared_ptr<ParameterNode>> StaticParameterRegistry::OtherSharers(
    const ParameterNode& node) const {
  std::vector<std::shared_ptr<ParameterNode>> others;
  const Sharer* self = Find(node);
  if (!self) return others;
  for (const Sharer& sharer : sharers_) {
    if (&sharer != self && sharer.key == self->key) others.push_back(sharer.node->self.lock());
  }
  return others;
}

}  // namespace norvik
