/*
 * Times work by a clock chosen for the whole process and relates the results to each other or to
 * the yardstick. Whatever is compared passes through one BestOf call, which keeps the smallest
 * time of each trial.
 */
#include "bench/timing.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <limits>

namespace bench {
namespace {

constexpr int kRuns = 5;

bool countingProcessorTime = false;

template <class... Trials>
auto BestOf(const Trials&... trials) {
  std::array<double, sizeof...(trials)> best;
  best.fill(std::numeric_limits<double>::infinity());
  for (int run = 0; run < kRuns; ++run) {
    // Braces evaluate from left to right, so two trials run as a, b, a, b, and a slow spell of the
    // machine tends to meet both.
    const std::array times{trials()...};
    for (std::size_t i = 0; i < best.size(); ++i) best[i] = std::min(best[i], times[i]);
  }
  return best;
}

}  // namespace

void CountProcessorTime() { countingProcessorTime = true; }

double WallNow() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration<double, std::milli>(now).count();
}

double Now() { return countingProcessorTime ? 1000.0 * std::clock() / CLOCKS_PER_SEC : WallNow(); }

double Milliseconds(const std::function<void()>& work) {
  const double start = Now();
  work();
  return Now() - start;
}

double YardstickMilliseconds() {
  return BestOf([] { return Milliseconds(YardstickWork); })[0];
}

double Ratio(const Trial& numerator, const Trial& denominator) {
  const auto [above, below] = BestOf(numerator, denominator);
  return above / below;
}

double Yardsticks(const Trial& trial) { return Ratio(trial, YardstickMilliseconds); }

double YardsticksBeyond(const Trial& trial, const Trial& baseline) {
  const auto [with, without, yardstick] = BestOf(trial, baseline, YardstickMilliseconds);
  // With bests of 30, 10 and 5 ms this is (30 - 10) / 5 = 4 yardsticks.
  return (with - without) / yardstick;
}

}  // namespace bench
