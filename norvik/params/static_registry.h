// Records which static parameters share a value. The sharers own the value between them, so it
// goes with the last of them.
#pragma once

#include <memory>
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

  bool IsRegistered(const ParameterNode& node) const { return Find(node) != nullptr; }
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

    bool operator==(const Key&) const = default;
  };
  struct Sharer {
    Key key;
    ParameterNode* node;
  };

  const Sharer* Find(const ParameterNode& node) const;

  std::vector<Sharer> sharers_;
};

StaticParameterRegistry& StaticParameters();

}  // namespace norvik
