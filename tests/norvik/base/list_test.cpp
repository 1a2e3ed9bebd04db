/*
 * Checks a doubly linked list whose nodes are embedded in the caller's own structs, by spelling
 * the letters in order.
 */
#include "norvik/base/list.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace norvik {
namespace {

struct Letter : ListNode {
  char name;
};

// The end marker is the one node without a successor, so an empty list spells nothing.
std::string Spell(const ListHead& list) {
  std::string names;
  for (ListNode* node = list.First(); node->succ; node = node->succ) {
    names += static_cast<Letter*>(node)->name;
  }
  return names;
}

TEST(List, LinksAndUnlinksAtBothEndsAndInTheMiddle) {
  Letter a{{}, 'a'}, b{{}, 'b'}, c{{}, 'c'}, d{{}, 'd'};
  ListHead list;
  EXPECT_EQ(RemHead(list), nullptr);
  EXPECT_EQ(RemTail(list), nullptr);

  // The calls nest because each returns the list: d, then b before it, c after b, and a at the
  // head for null.
  AddHead(AddTail(list, d), b);
  Insert(list, c, &b);
  Insert(list, a, nullptr);
  EXPECT_EQ(Spell(list), "abcd");

  Remove(b);
  EXPECT_EQ(RemTail(list), &d);
  EXPECT_EQ(RemHead(list), &a);
  EXPECT_EQ(Spell(list), "c");
  EXPECT_FALSE(IsListEmpty(list));
  EXPECT_TRUE(IsListEmpty(NewList(list)));
}

TEST(List, AppendsCopiesAndLeavesTheSource) {
  Letter a{{}, 'a'}, b{{}, 'b'}, c{{}, 'c'};
  ListHead from, to;
  AddTail(AddTail(from, b), c);
  ASSERT_TRUE(CopyList(AddTail(to, a), from, sizeof(Letter)));
  b.name = 'x';
  EXPECT_EQ(Spell(from), "xc");
  EXPECT_EQ(Spell(to), "abc");
  // This node is on the stack, so it must leave before the loop frees the copies.
  Remove(a);
  while (ListNode* copy = RemHead(to)) std::free(copy);
}

}  // namespace
}  // namespace norvik
