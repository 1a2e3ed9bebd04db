// Hands each new particle the lowest slot that is free.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <queue>
#include <vector>

namespace emberveil {

// Slots are given back a frame at a time: each particle is held until the frame in which it dies.
class SlotAllocator {
 public:
  // How many slots have ever been taken, and how many are taken now.
  int Count() const { return taken_ + static_cast<int>(free_.size()); }
  int Taken() const { return taken_; }

  // Takes one until the given frame.
  int Take(std::int64_t untilFrame) {
    int slot = Count();
    if (!free_.empty()) {
      slot = free_.top();
      free_.pop();
    }
    if (dying_.empty()) firstFrame_ = untilFrame;
    for (; untilFrame < firstFrame_; --firstFrame_) dying_.emplace_front();
    const auto index = static_cast<std::size_t>(untilFrame - firstFrame_);
    if (index >= dying_.size()) dying_.resize(index + 1);
    dying_[index].push_back(slot);
    ++taken_;
    return slot;
  }

  // Frees the slots held until this frame or before it.
  void ReleaseUpTo(std::int64_t frame) {
    for (; !dying_.empty() && firstFrame_ <= frame; ++firstFrame_) {
      for (const int slot : dying_.front()) free_.push(slot);
      taken_ -= static_cast<int>(dying_.front().size());
      dying_.pop_front();
    }
    if (taken_ == 0) {
      free_ = {};
      dying_.clear();
    }
  }

 private:
  std::deque<std::vector<int>> dying_;  // By the frame until which they are held.
  std::int64_t firstFrame_ = 0;
  int taken_ = 0;
  std::priority_queue<int, std::vector<int>, std::greater<>> free_;
};

}  // namespace emberveil
