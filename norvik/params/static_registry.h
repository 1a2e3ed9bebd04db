// Records which static parameters share a value. The sharers own the value between them, so it
// goes with the last of them.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "norvik/params/parameter_node.h"

namespace norvik {

class StaticParameterRegistry {
 public:
  // Makes the node a sharer with the current scene's nodes of that owner class, PID, SubPID and
  // type.
  void Register(ParameterNode& node, Class_ID ownerClass, int subPid);
  // Makes it a sharer with a node that is one already.
  void RegisterBeside(const ParameterNode& sharer, ParameterNode& node);
  void Unregister(const ParameterNode& node);

  bool IsRegistered(const ParameterNode& node) const { return keys_.contains(&node); }
  std::vector<std::shared_ptr<ParameterNode>> OtherSharers(const ParameterNode& node) const;

 private:
  struct Key {
    // The host fills a new scene while the open one still exists and may have to be gone back to,
    // so nothing is shared between scenes. The root's anchor names a scene: while it is held here
    // no later scene can have its address.
    std::shared_ptr<const void> scene;
    Class_ID ownerClass;
    int pid, subPid;
    // Every nested block has a block for its owner, so unrelated parameters can meet under one id.
    ParameterType type;

    auto Tied() const {
      return std::tuple(reinterpret_cast<std::uintptr_t>(scene.get()), ownerClass.a, ownerClass.b,
                        pid, subPid, type);
    }
    bool operator<(const Key& other) const { return Tied() < other.Tied(); }
  };
  // Each key's sharers in the order in which they joined, and each sharer's key, so that a
  // parameter joins, leaves and finds its fellows without a search of all the others.
  std::map<Key, std::vector<ParameterNode*>> sharers_;
  std::unordered_map<const ParameterNode*, Key> keys_;

  void Add(Key key, ParameterNode& node);
};

StaticParameterRegistry& StaticParameters();

}  // namespace norvik
