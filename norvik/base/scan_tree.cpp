/*
 * Both scans empty the table and refill it through one recursive walk that differs only in its
 * test, so a parent precedes its children.
 */
#include "norvik/base/scan_tree.h"

#include "host/sdk/node.h"

namespace norvik {
namespace {

template <class Matches>
void Collect(INode* node, const Matches& matches, std::vector<INode*>& found) {
  // A null root leaves the table empty, though the scan still answers 1.
  if (!node) return;
  if (node->GetObjectRef() && matches(*node->GetObjectRef())) found.push_back(node);
  for (int i = 0; i < node->NumberOfChildren(); ++i) Collect(node->GetChildNode(i), matches, found);
}

}  // namespace

int ScanTree::ScanByClassID(INode* root, Class_ID id) {
  nodes_.clear();
  Collect(
      root, [id](const Object& object) { return object.ClassID() == id; }, nodes_);
  return 1;
}

int ScanTree::ScanBySClassID(INode* root, SClass_ID id) {
  nodes_.clear();
  Collect(
      root, [id](const Object& object) { return object.SuperClassID() == id; }, nodes_);
  return 1;
}

}  // namespace norvik
