// Intrusive doubly linked lists, for callers of the library that keep their own elements.
#pragma once

#include <cstddef>

#include "norvik/api.h"

namespace norvik {

// The first member of every element. A walk starts at a list's First() and visits nodes while
// their succ is not null.
struct ListNode {
  ListNode* succ = nullptr;
  ListNode* pred = nullptr;
};

// Two pseudo nodes stand before the first element and after the last, so linking has no special
// cases. The elements point back at them, which is why a header cannot be copied.
struct ListHead {
  ListHead() = default;
  ListHead(const ListHead&) = delete;
  ListHead& operator=(const ListHead&) = delete;

  ListNode* First() const { return before.succ; }

  ListNode before{&after, nullptr};
  ListNode after{nullptr, &before};
};

// Forgets the elements without freeing them.
NORVIK_API ListHead& NewList(ListHead& list);
NORVIK_API bool IsListEmpty(const ListHead& list);

// Links the node after pred, or at the head when pred is null.
NORVIK_API void Insert(ListHead& list, ListNode& node, ListNode* pred);
NORVIK_API ListHead& AddHead(ListHead& list, ListNode& node);
NORVIK_API ListHead& AddTail(ListHead& list, ListNode& node);

NORVIK_API void Remove(ListNode& node);
// Null for an empty list.
NORVIK_API ListNode* RemHead(ListHead& list);
NORVIK_API ListNode* RemTail(ListHead& list);

// Appends a copy of the first size bytes of each element, in a block that the caller frees with
// std::free. False when memory ran out.
NORVIK_API bool CopyList(ListHead& to, const ListHead& from, std::size_t size);

}  // namespace norvik
