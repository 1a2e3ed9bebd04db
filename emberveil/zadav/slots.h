// Hands each new particle the lowest slot that is free.
#pragma once

#include <cstdint>
#include <functional>
#include <queue>
#include <utility>
#include <vector>

namespace emberveil {

class SlotAllocator {
 public:
  // How many slots have ever been taken, and how many are taken now.
  int Count() const { return static_cast<int>(taken_.size() + free_.size()); }
  int Taken() const { return static_cast<int>(taken_.size()); }

  // Takes one until the given time.
  int Take(std::int64_t until) {
    int slot = Count();
    if (!free_.empty()) {
      slot = free_.top();
      free_.pop();
    }
    taken_.emplace(until, slot);
    return slot;
  }

  void ReleaseUpTo(std::int64_t now) {
    for (; !taken_.empty() && taken_.top().first <= now; taken_.pop()) {
      free_.push(taken_.top().second);
    }
    if (taken_.empty()) free_ = {};
  }

 private:
  template <class T>
  using MinHeap = std::priority_queue<T, std::vector<T>, std::greater<>>;

  MinHeap<std::pair<std::int64_t, int>> taken_;
  MinHeap<int> free_;
};

}  // namespace emberveil
