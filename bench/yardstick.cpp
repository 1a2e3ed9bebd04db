/*
 * Sums a fixed series of exponentials on one thread, and uses the sum so that the compiler cannot
 * drop the loop.
 */
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/timing.h"

namespace bench {

void YardstickWork() {
  constexpr int kPixels = 1920 * 1080;
  float sum = 0;
  for (int i = 0; i < kPixels; ++i) sum += std::exp(-1e-6f * static_cast<float>(i));
  benchmark::DoNotOptimize(sum);
}

}  // namespace bench
