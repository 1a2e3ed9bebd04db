#include "host/sdk/noise.h"

#include <array>
#include <numeric>
#include <utility>

namespace host {
namespace {

constexpr int NextRandom(std::uint32_t& state) {
  state = state * 214013 + 2531011;
  return static_cast<int>(state >> 16) & kRandMax;
}

constexpr auto kPermutation = [] {
  std::array<std::uint8_t, 256> table{};
  std::iota(table.begin(), table.end(), 0);
  std::uint32_t state = 2024;
  for (int i = 255; i > 0; --i) std::swap(table[i], table[NextRandom(state) % (i + 1)]);
  return table;
}();

// From a hypercube's centre to the middles of its 32 edges: one component 0, the others +-1.
constexpr auto kGradients = [] {
  std::array<std::array<float, 4>, 32> table{};
  for (int i = 0; i < 32; ++i) {
    for (int k = 0; k < 3; ++k) table[i][(i / 8 + 1 + k) % 4] = i >> k & 1 ? -1.f : 1.f;
  }
  return table;
}();

// One coordinate within the lattice.
struct LatticeAxis {
  int cell = 0;
  float offset = 0;
  float weight = 0;  // Of the next cell's corner; it has two continuous derivatives.

  explicit LatticeAxis(float x) {
    // Out there every float is a multiple of the lattice's period anyway.
    if (!(std::abs(x) < 0x1p31f)) return;
    cell = static_cast<int>(x);
    if (static_cast<float>(cell) > x) --cell;
    offset = x - static_cast<float>(cell);
    weight = offset * offset * offset * (offset * (offset * 6 - 15) + 10);
    cell &= 255;
  }
};

// Blends the corners of the cell along axes 0 to Axis; `to` leads from a corner to the point.
template <int Axis>
float Blend(const LatticeAxis (&axes)[4], int hash, std::array<float, 4> to) {
  if constexpr (Axis < 0) {
    const auto& g = kGradients[hash & 31];
    return (g[0] * to[0] + g[1] * to[1]) + (g[2] * to[2] + g[3] * to[3]);
  } else {
    const LatticeAxis& axis = axes[Axis];
    to[Axis] = axis.offset;
    const float low = Blend<Axis - 1>(axes, kPermutation[(hash + axis.cell) & 255], to);
    // Flat and still patterns leave z and time at 0, which halves the work each.
    if (Axis >= 2 && axis.weight == 0) return low;
    to[Axis] -= 1;
    const float high = Blend<Axis - 1>(axes, kPermutation[(hash + axis.cell + 1) & 255], to);
    return low + (high - low) * axis.weight;
  }
}

std::uint32_t randomState = 1;

}  // namespace

float noise4(Point3 p, float time) {
  const LatticeAxis axes[4] = {LatticeAxis(p.x), LatticeAxis(p.y), LatticeAxis(p.z),
                               LatticeAxis(time)};
  // Only where nearly all sixteen gradients point at one spot does the blend pass 1.
  return std::clamp(Blend<3>(axes, 0, {}), -1.f, 1.f);
}

int Perm(int index) { return kPermutation[index & 255]; }

void srand(std::uint32_t seed) { randomState = seed; }
int rand() { return NextRandom(randomState); }

}  // namespace host
