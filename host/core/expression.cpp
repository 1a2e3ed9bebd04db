/*
 * Evaluates a typed arithmetic expression in which n stands for a given number. Sum, Product and
 * Factor each handle one level of precedence and call the next, consuming rest_ from the front. A
 * mistake anywhere sets failed_ and empties rest_, so the pending calls unwind by themselves and
 * Evaluate returns no value.
 */
#include "host/sdk/expression.h"

#include <algorithm>
#include <charconv>

namespace host {
namespace {

// Of brackets and signs; it bounds the recursion.
constexpr int kMaxDepth = 100;

// Recursive descent. After a mistake it reads no further.
class Parser {
 public:
  Parser(std::string_view text, double n) : rest_(text), n_(n) {}

  std::optional<double> Evaluate() {
    const double value = Sum(0);
    SkipBlanks();
    // Text left over is a mistake too: "2 3" and "2n" give no value.
    return failed_ || !rest_.empty() ? std::nullopt : std::optional(value);
  }

 private:
  double Sum(int depth) {
    double value = Product(depth);
    while (const char sign = Take("+-")) value += sign == '+' ? Product(depth) : -Product(depth);
    return value;
  }

  double Product(int depth) {
    double value = Factor(depth);
    // Works from left to right, so 8/4/2 is 1.
    while (const char op = Take("*/")) {
      const double factor = Factor(depth);
      value = op == '*' ? value * factor : value / factor;
    }
    return value;
  }

  double Factor(int depth) {
    // Signs and brackets both add one level, so a long row of minus signs is bounded as well.
    if (depth > kMaxDepth) return Fail();
    if (const char sign = Take("+-")) return sign == '+' ? Factor(depth + 1) : -Factor(depth + 1);
    if (Take("n")) return n_;
    if (!Take("(")) return Number();
    const double value = Sum(depth + 1);
    return Take(")") ? value : Fail();
  }

  double Number() {
    // from_chars would take "inf" too.
    if (rest_.find_first_of("0123456789.") != 0) return Fail();
    double value = 0;
    const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
    rest_.remove_prefix(end - rest_.data());
    // A number out of range, such as 1e999, fails here.
    return error == std::errc() ? value : Fail();
  }

  // The next character when it is one of these, else 0.
  char Take(std::string_view wanted) {
    SkipBlanks();
    if (rest_.empty() || wanted.find(rest_.front()) == wanted.npos) return 0;
    const char taken = rest_.front();
    rest_.remove_prefix(1);
    return taken;
  }

  // With nothing but blanks left the search returns npos, which min cuts down to the length.
  void SkipBlanks() { rest_.remove_prefix(std::min(rest_.find_first_not_of(" \t"), rest_.size())); }

  double Fail() {
    failed_ = true;
    // With no text left each Take returns 0, which ends the loops above.
    rest_ = {};
    return 0;
  }

  std::string_view rest_;
  double n_;
  bool failed_ = false;
};

}  // namespace

std::optional<double> EvaluateExpression(std::string_view text, double n) {
  return Parser(text, n).Evaluate();
}

}  // namespace host
