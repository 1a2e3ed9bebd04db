// Strict reading of a description. An entry knows where it stands, so whatever is wrong with it
// becomes an Error such as `node "Sun": color: expected a list of 3 numbers`.
#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "backlot/description/json.h"
#include "host/sdk/color.h"

namespace backlot {

class Entry {
 public:
  // The value is borrowed.
  explicit Entry(const JsonValue& value, std::string place = {})
      : value_(&value), place_(std::move(place)) {}

  [[noreturn]] void Fail(const std::string& reason) const;
  // The same entry under a more telling name.
  Entry Called(std::string place) const { return Entry(*value_, std::move(place)); }

  const std::string& Key() const { return value_->key; }
  bool Is(JsonValue::Kind kind) const { return value_->kind == kind; }

  // Each fails for a value of another kind, or one out of range.
  bool AsBool() const;
  int AsInt(int min = std::numeric_limits<int>::min(),
            int max = std::numeric_limits<int>::max()) const;
  double AsNumber(double limit) const;
  float AsFloat() const { return static_cast<float>(AsNumber(std::numeric_limits<float>::max())); }
  const std::string& AsText() const;
  // The axes beyond the count are 0.
  host::Point3 AsPoint(int count = 3) const;
  host::Color AsColor() const { return ToColor(AsPoint()); }
  std::vector<Entry> AsList() const;
  // A list of two; `form` shows what is expected, as in "[frame, value]".
  std::pair<Entry, Entry> AsPair(const std::string& form) const;
  std::vector<Entry> AsMembers() const;

 private:
  const JsonValue* value_;
  std::string place_;
};

// The members of an object. Whichever is not taken is an unknown key.
class Members {
 public:
  explicit Members(const Entry& object) : object_(object), left_(object.AsMembers()) {}

  std::optional<Entry> Take(std::string_view key);
  Entry Require(std::string_view key);
  // The items of a list; none when the key is left out.
  std::vector<Entry> TakeList(std::string_view key);
  // Fails when any member is left.
  void Finish() const;

 private:
  Entry object_;
  std::vector<Entry> left_;
};

}  // namespace backlot
