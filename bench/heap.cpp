/*
 * Replaces the global new and delete to keep count of the bytes held and their peak. Blocks are
 * counted by their usable size both ways, so each release takes off what its allocation added.
 */
#include "bench/heap.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace bench {
namespace {

std::atomic<std::size_t> held, peak;

void* Count(void* block) {
  if (!block) throw std::bad_alloc();
  const std::size_t now = held += malloc_usable_size(block);
  // A failed exchange reloads `seen`, so the loop ends once this total is stored or another thread
  // has stored one as high.
  for (std::size_t seen = peak; now > seen && !peak.compare_exchange_weak(seen, now);) {
  }
  return block;
}

void Release(void* block) {
  // Must be measured before the block is freed. Null counts as 0 bytes.
  held -= malloc_usable_size(block);
  std::free(block);
}

}  // namespace

std::size_t ResetHeapPeak() { return peak = held.load(); }
std::size_t HeapPeak() { return peak; }

}  // namespace bench

// The library's other forms of new and delete come down to these.
void* operator new(std::size_t size) { return bench::Count(std::malloc(size)); }
void* operator new(std::size_t size, std::align_val_t alignment) {
  return bench::Count(memalign(static_cast<std::size_t>(alignment), size));
}
void operator delete(void* block) noexcept { bench::Release(block); }
void operator delete(void* block, std::size_t) noexcept { bench::Release(block); }
void operator delete(void* block, std::align_val_t) noexcept { bench::Release(block); }
