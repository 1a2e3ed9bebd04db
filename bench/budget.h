// A row of `./run bench`: a figure, and the limit that it is held to. Any file here may add rows:
//
//   const Budgets kRows = {
//       {"glow", AtMost(5, "yardsticks"), [] { return Yardsticks([] { return ...; }); }},
//   };
#pragma once

#include <functional>
#include <initializer_list>
#include <string>

namespace bench {

struct Limit {
  double value;
  const char* unit;
  bool isFloor;

  bool Allows(double figure) const { return isFloor ? figure >= value : figure <= value; }
};

constexpr Limit AtMost(double value, const char* unit) { return {value, unit, false}; }
constexpr Limit AtLeast(double value, const char* unit) { return {value, unit, true}; }

struct Budget {
  std::string name;
  Limit limit;
  // It makes its own host, if it needs one. What it throws is shown in place of the figure.
  std::function<double()> measure;
};

// Registers its rows.
struct Budgets {
  Budgets(std::initializer_list<Budget> rows);
};

}  // namespace bench
