// Collects the scene's nodes whose object is of a given class, depth first from a root that itself
// takes part.
#pragma once

#include <vector>

#include "host/sdk/class_id.h"
#include "norvik/api.h"

namespace host {
class INode;
}

namespace norvik {

class NORVIK_API ScanTree {
 public:
  // Each scan replaces the one before.
  int ScanByClassID(INode* root, Class_ID id);
  int ScanBySClassID(INode* root, SClass_ID id);

  int Count() const { return static_cast<int>(nodes_.size()); }
  // Null outside the table.
  INode* operator[](int i) const { return i >= 0 && i < Count() ? nodes_[i] : nullptr; }
  auto begin() const { return nodes_.begin(); }
  auto end() const { return nodes_.end(); }

 private:
  std::vector<INode*> nodes_;
};

}  // namespace norvik
