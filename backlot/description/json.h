// A JSON document as plain values, in the order of its text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace backlot {

struct JsonValue {
  enum class Kind { Null, Boolean, Number, Text, List, Object };

  Kind kind = Kind::Null;
  double number = 0;  // Also a boolean's value.
  std::string text;
  std::vector<JsonValue> items;  // Of a list or an object.
  std::string key;               // Of an object's item.
};

// Throws an Error for malformed text, a key that an object has twice, or absurd nesting.
JsonValue ParseJson(std::string_view text);

// In quotes and with escapes, so that any name fits into one line of a message.
std::string Quoted(std::string_view text);

}  // namespace backlot
