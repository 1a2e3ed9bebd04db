// The sanitizers need their own operator new, so this is checked in the plain build only.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)

#include <cstdlib>
#include <new>

#include "norvik/gradient/gradient.h"
#include "tests/norvik/library.h"

namespace {
// Counted per thread, so other threads cannot disturb a comparison.
thread_local int allocations = 0;
}

// Replaces the operator for the whole program, and the default array form calls it too.
void* operator new(std::size_t size) {
  ++allocations;
  // malloc may answer null for zero bytes, which operator new must not do.
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace norvik {
namespace {

using Allocation = LibraryTest;

TEST_F(Allocation, NoneForALookupOrAGradientsValue) {
  static constexpr ParameterDesc kRows[] = {FloatRow(1, "Plain", {}, 2), FloatRow(2, "Keyed", {}),
                                            GradientRow(3, "Ramp")};
  constexpr ParameterDesc kRoot[] = {BlockRow(4, "Group", kRows, 1)};
  const Ref<Owner> owner = Own(kRoot);
  ParameterBlock& block = owner->Block();
  Key(block, 2, 100, 8.f);
  block.GetAColorGradient(3)->SetAColor(0.25f, {1, 1, 1, 0.5f});

  // Taken after the setup, which may allocate freely.
  const int before = allocations;
  const float sum =
      block.GetFloat(1) + block.GetFloat(2, 50) + block.GetAColorGradient(3)->GetAColor(0.5f).a;
  EXPECT_EQ(allocations, before);
  // Shows that the counter works at all, since two zeros would also be equal.
  EXPECT_GT(before, 0);
  // 2 from the plain row, 4 halfway to the key of 8 at time 100, and an alpha of 0.5.
  EXPECT_EQ(sum, 6.5f);
}

}  // namespace
}  // namespace norvik

#endif
