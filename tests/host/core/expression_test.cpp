/*
 * Checks that EvaluateExpression computes a text with the given value for n, and returns nullopt,
 * not a partial result, when the text is malformed or overflows.
 */
#include "host/sdk/expression.h"

#include <gtest/gtest.h>

#include <string>

namespace host {
namespace {

TEST(Expression, FollowsTheUsualPrecedence) {
  const std::pair<const char*, double> cases[] = {{"1 + 2 * n", 9},
                                                  {" (1+2)*n ", 12},
                                                  {"10 - n - 1", 5},
                                                  {"16 / n / 2", 2},
                                                  {"-n * -.5e1", 20}};
  for (const auto& [text, value] : cases) EXPECT_EQ(EvaluateExpression(text, 4), value) << text;
}

TEST(Expression, RefusesAnythingElse) {
  for (const char* text : {"", "n +", "(n", "n)", "2 n", "m", "nan", "inf", ".", "1e999"}) {
    EXPECT_EQ(EvaluateExpression(text, 4), std::nullopt) << text;
  }
  // Nesting this deep must end in a refusal; a parser that recursed once per bracket would exhaust
  // the stack.
  EXPECT_EQ(EvaluateExpression(std::string(1000000, '(') + "1", 4), std::nullopt);
}

}  // namespace
}  // namespace host
