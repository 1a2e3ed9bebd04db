// Arithmetic that a user types: numbers, the variable n, + - * / and brackets.
#pragma once

#include <optional>
#include <string_view>

namespace host {

// Nothing for a text that is not such an expression, whatever n is. A division by zero gives an
// infinity or a NaN.
std::optional<double> EvaluateExpression(std::string_view text, double n);

}  // namespace host
