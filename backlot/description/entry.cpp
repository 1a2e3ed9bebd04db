/*
 * Converts JSON values to checked C++ values and words the errors for those that do not fit. A
 * conversion tests the kind and range, and Fail throws, so the code after a check can rely on it.
 * Lists and objects hand out entries whose places extend their own. Members starts with all
 * members of an object and gives each away once, which lets Finish name a leftover. Entries only
 * point at their values, so the parsed tree must outlive them.
 */
#include "backlot/description/entry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "host/core/error.h"

namespace backlot {
namespace {

using Kind = JsonValue::Kind;

std::string Within(const std::string& place, const std::string& text) {
  return place.empty() ? text : place + ": " + text;
}

// The format's own keys are single words; any other is shown in quotes.
std::string KeyLabel(const std::string& key) {
  // The parameter is unsigned because isalnum is undefined for negative char values, which bytes
  // beyond ASCII may have.
  const auto isWordPart = [](unsigned char c) { return std::isalnum(c) != 0; };
  return !key.empty() && std::ranges::all_of(key, isWordPart) ? key : Quoted(key);
}

}  // namespace

void Entry::Fail(const std::string& reason) const { throw host::Error(Within(place_, reason)); }

bool Entry::AsBool() const {
  // The numbers 0 and 1 pass for false and true. A boolean keeps its value in the same field, so
  // one return serves both.
  const bool isBit = Is(Kind::Number) && (value_->number == 0 || value_->number == 1);
  if (!Is(Kind::Boolean) && !isBit) Fail("expected true or false");
  return value_->number != 0;
}

int Entry::AsInt(int min, int max) const {
  const double number = value_->number;
  // 3.0 counts as whole, 3.5 does not. The range is checked before the cast, which would be
  // undefined for a double that no int can hold.
  if (!Is(Kind::Number) || number != std::floor(number) || number < min || number > max) {
    Fail("expected a whole number from " + std::to_string(min) + " to " + std::to_string(max));
  }
  return static_cast<int>(number);
}

double Entry::AsNumber(double limit) const {
  if (!Is(Kind::Number)) Fail("expected a number");
  // The limit itself is allowed. AsFloat passes the largest float, so its cast stays in range.
  if (std::abs(value_->number) > limit) {
    char reason[64];
    std::snprintf(reason, sizeof reason, "expected a number from %.7g to %.7g", -limit, limit);
    Fail(reason);
  }
  return value_->number;
}

const std::string& Entry::AsText() const {
  if (!Is(Kind::Text)) Fail("expected a text");
  return value_->text;
}

host::Point3 Entry::AsPoint(int count) const {
  if (!Is(Kind::List) || std::ssize(value_->items) != count) {
    Fail("expected a list of " + std::to_string(count) + " numbers");
  }
  host::Point3 point;
  // The items get the place of the list, so a bad axis is reported without its index.
  for (int axis = 0; axis < count; ++axis)
    point[axis] = Entry(value_->items[axis], place_).AsFloat();
  return point;
}

std::vector<Entry> Entry::AsList() const {
  if (!Is(Kind::List)) Fail("expected a list");
  std::vector<Entry> items;
  for (const JsonValue& item : value_->items) {
    // The size before the insertion is the index of the item: the first becomes "[0]".
    items.emplace_back(item, place_ + "[" + std::to_string(items.size()) + "]");
  }
  return items;
}

std::pair<Entry, Entry> Entry::AsPair(const std::string& form) const {
  if (!Is(Kind::List) || value_->items.size() != 2) Fail("expected " + form);
  return {Entry(value_->items[0], place_), Entry(value_->items[1], place_)};
}

std::vector<Entry> Entry::AsMembers() const {
  if (!Is(Kind::Object)) Fail("expected an object");
  std::vector<Entry> members;
  for (const JsonValue& item : value_->items) {
    members.emplace_back(item, Within(place_, KeyLabel(item.key)));
  }
  return members;
}

std::optional<Entry> Members::Take(std::string_view key) {
  const auto found = std::ranges::find(left_, key, &Entry::Key);
  if (found == left_.end()) return std::nullopt;
  // Moved out before the erase, which shifts the later members down. A second Take of the same key
  // finds nothing.
  Entry taken = std::move(*found);
  left_.erase(found);
  return taken;
}

Entry Members::Require(std::string_view key) {
  std::optional<Entry> member = Take(key);
  if (!member) object_.Fail(Quoted(key) + " is missing");
  return std::move(*member);
}

std::vector<Entry> Members::TakeList(std::string_view key) {
  const std::optional<Entry> list = Take(key);
  return list ? list->AsList() : std::vector<Entry>{};
}

void Members::Finish() const {
  // The leftovers keep the order of the text, and only the first is reported.
  if (!left_.empty()) object_.Fail("unknown key " + Quoted(left_.front().Key()));
}

}  // namespace backlot
