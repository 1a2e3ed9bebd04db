/*
 * Links the caller's nodes into a doubly linked list between two pseudo nodes in the header. Both
 * adding functions go through Insert, and both removing ones through Unlinked and Remove. Only
 * CopyList allocates, and nothing here locks.
 */
#include "norvik/base/list.h"

#include <cstdlib>
#include <cstring>

#include "host/sdk/assert.h"

namespace norvik {
namespace {

ListNode* Unlinked(ListNode* node) {
  Remove(*node);
  return node;
}

}  // namespace

ListHead& NewList(ListHead& list) {
  list.before.succ = &list.after;
  list.after.pred = &list.before;
  return list;
}

bool IsListEmpty(const ListHead& list) { return list.after.pred == &list.before; }

void Insert(ListHead& list, ListNode& node, ListNode* pred) {
  node.pred = pred ? pred : &list.before;
  // Must read the old successor before the last line overwrites it in the predecessor.
  node.succ = node.pred->succ;
  node.succ->pred = &node;
  node.pred->succ = &node;
}

ListHead& AddHead(ListHead& list, ListNode& node) {
  Insert(list, node, nullptr);
  return list;
}

ListHead& AddTail(ListHead& list, ListNode& node) {
  Insert(list, node, list.after.pred);
  return list;
}

void Remove(ListNode& node) {
  node.pred->succ = node.succ;
  node.succ->pred = node.pred;
}

ListNode* RemHead(ListHead& list) { return IsListEmpty(list) ? nullptr : Unlinked(list.First()); }

ListNode* RemTail(ListHead& list) {
  return IsListEmpty(list) ? nullptr : Unlinked(list.after.pred);
}

bool CopyList(ListHead& to, const ListHead& from, std::size_t size) {
  HOST_ASSERT(size >= sizeof(ListNode) && &to != &from);
  for (const ListNode* node = from.First(); node->succ; node = node->succ) {
    void* copy = std::malloc(size);
    if (!copy) return false;
    // The copied links still point into the source list until AddTail replaces them. If a later
    // malloc fails, the copies made so far stay linked in the target.
    AddTail(to, *static_cast<ListNode*>(std::memcpy(copy, node, size)));
  }
  return true;
}

}  // namespace norvik
