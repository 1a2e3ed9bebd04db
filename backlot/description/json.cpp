/*
 * Builds a tree of JsonValue from the events of nlohmann's SAX parser. The vector open_ is a
 * stack: a finished value joins the items of the last element, and closing a list or an object
 * moves it into the one below. Errors are thrown from within the handlers, so ParseJson reaches
 * TakeRoot only after a complete parse.
 */
#include "backlot/description/json.h"

#include <nlohmann/json.hpp>
#include <set>

#include "host/core/error.h"

namespace backlot {
namespace {

using Json = nlohmann::json;
using Kind = JsonValue::Kind;

// Far more than a description has, and little enough for recursive walks.
constexpr std::size_t kMaxNesting = 32;

class TreeBuilder final : public Json::json_sax_t {
 public:
  JsonValue TakeRoot() { return std::move(open_.front().items.front()); }

  bool null() override { return Add({}); }
  bool boolean(bool value) override { return Add({Kind::Boolean, value ? 1.0 : 0.0}); }
  // Every number becomes a double, so integers beyond 2^53 are rounded: 9007199254740993 is kept
  // as 9007199254740992.
  bool number_integer(number_integer_t value) override { return number_float(value, {}); }
  bool number_unsigned(number_unsigned_t value) override { return number_float(value, {}); }
  bool number_float(double value, const std::string&) override {
    return Add({Kind::Number, value});
  }
  bool string(std::string& text) override { return Add({Kind::Text, 0, std::move(text)}); }
  bool binary(binary_t&) override { return false; }
  bool key(std::string& key) override {
    // Waits for the value that follows. Add or Open takes it and leaves an empty key behind, so
    // the items of a list have none.
    key_ = std::move(key);
    return true;
  }
  bool start_array(std::size_t) override { return Open(Kind::List); }
  bool end_array() override { return Close(); }
  bool start_object(std::size_t) override { return Open(Kind::Object); }
  bool end_object() override {
    // The views point into the items, which stay in place until Close moves the object.
    std::set<std::string_view> keys;
    for (const JsonValue& item : open_.back().items) {
      if (!keys.insert(item.key).second) throw host::Error(Quoted(item.key) + " is given twice");
    }
    return Close();
  }

  bool parse_error(std::size_t, const std::string&, const Json::exception& error) override {
    // The text starts with the library's own number for the error, in brackets.
    const std::string_view reason = error.what();
    // Without a blank, find gives npos, and adding 1 wraps to 0, so the whole text is kept.
    throw host::Error("malformed JSON: " + std::string(reason.substr(reason.find(' ') + 1)));
  }

 private:
  bool Add(JsonValue value) {
    value.key = std::exchange(key_, {});
    open_.back().items.push_back(std::move(value));
    return true;
  }
  bool Open(Kind kind) {
    // The size includes the element that receives the root, so 32 levels pass and the 33rd fails.
    if (open_.size() > kMaxNesting) throw host::Error("lists and objects are nested too deeply");
    open_.push_back({.kind = kind, .key = std::exchange(key_, {})});
    return true;
  }
  bool Close() {
    // Moved out first, because pop_back destroys the element and uncovers the one that encloses
    // it.
    JsonValue closed = std::move(open_.back());
    open_.pop_back();
    open_.back().items.push_back(std::move(closed));
    return true;
  }

  // The lists and objects that are still being read, inside one that receives the root.
  std::vector<JsonValue> open_{1};
  std::string key_;
};

}  // namespace

JsonValue ParseJson(std::string_view text) {
  TreeBuilder builder;
  Json::sax_parse(text, &builder);
  return builder.TakeRoot();
}

std::string Quoted(std::string_view text) {
  // Invalid UTF-8 is replaced instead of raising an exception, so that quoting a broken name
  // cannot hide the error being reported.
  return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace backlot
