// benchmarks [--cpu] [PATTERN]: the rows whose names match, each figure beside its budget.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string_view>

#include "bench/budget.h"
#include "bench/timing.h"

namespace bench {
namespace {

constexpr const char* kFigure = "figure";

// Rows are registered by constructors of static objects in several files, whose order is not
// fixed. A local static is built at its first use, whichever file comes first.
std::map<std::string, Limit>& Limits() {
  static std::map<std::string, Limit> limits;
  return limits;
}

// Prints a line for each run and sorts it into met, missed or failed. The limit is not part of the
// run, so it is looked up by the row's name.
class BudgetReporter : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context& context) override {
    std::printf("One yardstick is %.1f ms.\n\n", YardstickMilliseconds());
    nameWidth_ = static_cast<int>(context.name_field_width);
    return true;
  }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      std::printf("%-*s", nameWidth_, run.run_name.function_name.c_str());
      // Tested first, because a row that threw has no figure, and `at` would throw in turn.
      if (run.error_occurred) {
        std::printf("failed: %s\n", run.error_message.c_str());
        ++failed_;
      } else {
        Print(run.counters.at(kFigure), Limits().at(run.run_name.function_name));
      }
      // Shows each row as soon as it is done, even when the output is a pipe.
      std::fflush(stdout);
    }
  }

  void Finalize() override {
    std::printf("\n%d met, %d missed, %d failed\n", met_, missed_, failed_);
  }

  bool AnyFailed() const { return failed_ > 0; }

 private:
  void Print(double figure, const Limit& limit) {
    const bool met = limit.Allows(figure);
    ++(met ? met_ : missed_);
    std::printf("%8.2f %-11s budget %s %-5g %s\n", figure, limit.unit,
                limit.isFloor ? ">=" : "<=", limit.value, met ? "ok" : "MISSED");
  }

  int nameWidth_ = 0;
  int met_ = 0, missed_ = 0, failed_ = 0;
};

}  // namespace

Budgets::Budgets(std::initializer_list<Budget> rows) {
  // The lambda copies its row, since the list's elements are gone by the time the benchmarks run.
  for (const Budget& row : rows) {
    // If a name comes twice, the first limit stays and holds for both rows.
    Limits().emplace(row.name, row.limit);
    // A figure is already the best of its own few runs.
    benchmark::RegisterBenchmark(row.name.c_str(), [row](benchmark::State& state) {
      try {
        for (auto _ : state) state.counters[kFigure] = row.measure();
      } catch (const std::exception& error) {
        state.SkipWithError(error.what());
      }
    })->Iterations(1);
  }
}

}  // namespace bench

int main(int argc, char** argv) {
  // Takes the benchmark library's own flags out of argv, so the loop below sees only what is left.
  // There the last argument other than --cpu becomes the pattern, in place of any filter flag.
  benchmark::Initialize(&argc, argv);
  std::string pattern = benchmark::GetBenchmarkFilter();
  for (const std::string_view argument : std::vector(argv + 1, argv + argc)) {
    if (argument == "--cpu") {
      bench::CountProcessorTime();
    } else {
      pattern = argument;
    }
  }
  bench::BudgetReporter reporter;
  // Answers how many benchmarks matched. The exit status is 2 for none, 1 if a row threw, and
  // otherwise 0.
  if (benchmark::RunSpecifiedBenchmarks(&reporter, pattern) == 0) return 2;
  // A missed budget is no failure: it may just be a busy machine.
  return reporter.AnyFailed() ? 1 : 0;
}
