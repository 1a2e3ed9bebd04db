/*
 * Evaluates and edits a list of gradient keys, for colours and for alphas alike; Channel supplies
 * what differs. The keys stay sorted by position, and evaluation and the neighbour searches rely
 * on that, so a key is inserted where FirstAbove points. GradientListBuilder serves bulk loading:
 * it gathers keys in a map by position, hands out ids from its own bookkeeping, and Finish turns
 * the map into a sorted list. A new key starts with the value that the curve already has at its
 * position.
 */
#include "norvik/gradient/gradient_list.h"

#include <algorithm>

#include "norvik/base/spline.h"

namespace norvik {
namespace {

// What differs between a colour list and an alpha list.
template <class Value>
struct Channel;

template <>
struct Channel<float> {
  static constexpr float kFull = 1;
  static constexpr float kKeylessEnd = 0;

  static float Largest(float alpha) { return alpha; }
  static float Smooth(float left, float out, float right, float in, float m) {
    // A spline can overshoot its end values, hence the clamp. With 0 as its first argument
    // std::max also turns NaN into 0.
    return std::min(1.f, std::max(0.f, spline({0, left}, out, {1, right}, in, m)));
  }
};

template <>
struct Channel<Color> {
  static constexpr Color kFull = kWhite;
  static constexpr Color kKeylessEnd = kWhite;

  static float Largest(Color color) { return MaxVal(color); }
  static Color Smooth(Color left, float out, Color right, float in, float m) {
    Color color;
    for (int k = 0; k < 3; ++k) color[k] = spline({0, left[k]}, out, {1, right[k]}, in, m);
    color.ClampMin();
    return color;
  }
};

// How far x lies from left to right. A span of no width, or of too much for a float, gives 0.
float Fraction(float left, float right, float x) {
  // The order of the arguments matters: 0 / 0 is NaN, and std::max(0.f, NaN) answers 0. From 0.2
  // to 0.6, an x of 0.3 gives 0.25.
  return std::max(0.f, (x - left) / (right - left));
}

template <class Keys>
auto FirstAbove(Keys& keys, float x) {
  // Strictly above x, so a key inserted here lands behind those at the same position.
  return std::ranges::upper_bound(keys, x, {}, &GradientNode::position);
}

template <class Keys, class T>
auto* FindBy(Keys& keys, T GradientNode::*field, T wanted) {
  const auto found = std::ranges::find(keys, wanted, field);
  return found == keys.end() ? nullptr : &*found;
}

}  // namespace

template <class Value>
Value GradientList<Value>::Evaluate(float x, GradientRange range) const {
  using Traits = Channel<Value>;
  if (!enabled) return Traits::kFull;
  // In this order a NaN becomes the minimum.
  x = std::min(range.maximum, std::max(range.minimum, x));
  if (keys.empty()) {
    const float m = Fraction(range.minimum, range.maximum, x);
    return Traits::kFull + (Traits::kKeylessEnd - Traits::kFull) * m;
  }

  // Gradients have few keys, so a scan beats a search.
  const Key* after = keys.data();
  const Key* const end = after + keys.size();
  while (after != end && after->position < x) ++after;
  // Up to the first key its value holds. Past this line `after` has a key before it, which
  // after[-1] needs.
  if (after == keys.data() || (after != end && after->position == x)) return after->value;

  // Past the last key the curve runs on to that key's value at the end of the range.
  const Key& left = after[-1];
  const bool last = after == end;
  const Value& right = last ? left.value : after->value;
  const float m = Fraction(left.position, last ? range.maximum : after->position, x);
  // Linear keys at 0.2 and 0.6 with values 0 and 1 give 0.25 at 0.3. A linear last key keeps its
  // value to the end, and any type other than kLinearKey takes the spline.
  if (left.type == kLinearKey) return last ? right : m * right + (1 - m) * left.value;
  return Traits::Smooth(left.value, left.outTangent, right, last ? 0 : after->inTangent, m);
}

template <class Value>
auto GradientList<Value>::CreateKey(float x, GradientRange range) -> Key* {
  if (!range.Contains(x)) return nullptr;
  if (Key* existing = FindKey(x)) return existing;
  const Value value = Evaluate(x, range);
  const float multiplier = std::max(1.f, Channel<Value>::Largest(value));
  const Key key{{.position = x, .id = FreeID(), .multiplier = multiplier}, value};
  return &*keys.insert(FirstAbove(keys, x), key);
}

template <class Value>
KeyMove GradientList<Value>::MoveKey(int id, float x, GradientRange range) {
  const Key* found = FindKeyID(id);
  if (!found || found->position == x || !range.Contains(found->position) || !range.Contains(x)) {
    return KeyMove::Refused;
  }
  // A copy, since erasing invalidates `found`. With keys at 0.1, 0.5 and 0.9, moving the first to
  // 0.3 puts it back at index 0 and answers KeptPlace; moving it to 0.6 gives index 1 and
  // Reordered.
  Key key = *found;
  key.position = x;
  const auto from = found - keys.data();
  keys.erase(keys.begin() + from);
  const auto to = keys.insert(FirstAbove(keys, x), key);
  return to - keys.begin() == from ? KeyMove::KeptPlace : KeyMove::Reordered;
}

template <class Value>
bool GradientList<Value>::DeleteKey(int id) {
  return std::erase_if(keys, [&](const Key& key) { return key.id == id; }) > 0;
}

template <class Value>
int GradientList<Value>::FreeID() const {
  // Among the ids 1 to n + 1, n keys leave at least one free, so the search below always finds
  // one: ids 1, 2 and 4 give 3. An id outside that span is ignored.
  std::vector<bool> taken(keys.size() + 2);
  for (const Key& key : keys) {
    if (key.id > 0 && key.id < std::ssize(taken)) taken[key.id] = true;
  }
  return static_cast<int>(std::find(taken.begin() + 1, taken.end(), false) - taken.begin());
}

template <class Value>
auto GradientList<Value>::FindKey(float x) -> Key* {
  return FindBy(keys, &GradientNode::position, x);
}

template <class Value>
auto GradientList<Value>::FindKeyID(int id) -> Key* {
  return FindBy(keys, &GradientNode::id, id);
}

template <class Value>
auto GradientList<Value>::FindKeyID(int id) const -> const Key* {
  return FindBy(keys, &GradientNode::id, id);
}

template <class Value>
auto GradientList<Value>::FindKeyBeforeX(float x) const -> const Key* {
  const auto above = FirstAbove(keys, x);
  return above == keys.begin() ? nullptr : &above[-1];
}

template <class Value>
auto GradientList<Value>::FindKeyBehindX(float x) const -> const Key* {
  const auto above = FirstAbove(keys, x);
  return above == keys.end() ? nullptr : &*above;
}

template <class Value>
auto GradientList<Value>::FindNextKey(const Key& key) const -> const Key* {
  // Compares addresses, so `key` must be an element of this list and not a copy.
  return &key == &keys.back() ? nullptr : &key + 1;
}

template <class Value>
auto GradientList<Value>::FindPrevKey(const Key& key) const -> const Key* {
  return &key == &keys.front() ? nullptr : &key - 1;
}

template <class Value>
auto GradientList<Value>::FindKeys(float x) const -> Neighbours {
  if (const Key* exact = FindBy(keys, &GradientNode::position, x)) {
    return {FindPrevKey(*exact), exact, FindNextKey(*exact)};
  }
  return {FindKeyBeforeX(x), nullptr, FindKeyBehindX(x)};
}

float HoldGradientValue(float value) {
  // Clamping leaves NaN as it is, so that has to be ruled out beforehand.
  return std::clamp(value, -kGradientValueLimit, kGradientValueLimit);
}

Color HoldGradientValue(Color value) {
  for (int k = 0; k < 3; ++k) value[k] = HoldGradientValue(value[k]);
  return value;
}

template <class Value>
GradientListBuilder<Value>::GradientListBuilder(GradientList<Value> list) : list_(std::move(list)) {
  list_.keys.clear();
}

template <class Value>
auto GradientListBuilder<Value>::CreateKey(float x, GradientRange range) -> Key* {
  if (!range.Contains(x)) return nullptr;
  const auto after = keys_.lower_bound(x);
  if (after != keys_.end() && after->first == x) return &after->second;
  // The curve at x depends only on the keys on either side of it.
  GradientList<Value> span;
  // The flag matters as well: a disabled list yields white or an alpha of 1 and not the
  // neighbours' blend.
  span.enabled = list_.enabled;
  if (after != keys_.begin()) span.keys.push_back(std::prev(after)->second);
  if (after != keys_.end()) span.keys.push_back(after->second);
  Key* key = span.CreateKey(x, range);
  // The small list knows the ids of two keys at most, so its choice could clash with others.
  key->id = ids_.TakeFree();
  return &keys_.emplace_hint(after, x, *key)->second;
}

template <class Value>
void GradientListBuilder<Value>::TakeID(Key& key, int id) {
  if (id < 1 || id == key.id || ids_.Taken(id)) return;
  ids_.Give(key.id);
  ids_.Take(id);
  key.id = id;
}

template <class Value>
GradientList<Value> GradientListBuilder<Value>::Finish() && {
  list_.keys.reserve(keys_.size());
  for (auto& [x, key] : keys_) list_.keys.push_back(key);
  return std::move(list_);
}

template <class Value>
int GradientListBuilder<Value>::IDs::TakeFree() {
  // Ids below next_ that were given back wait in free_; next_ is one that no key holds.
  const int id = free_.empty() ? next_ : *free_.begin();
  Take(id);
  return id;
}

template <class Value>
void GradientListBuilder<Value>::IDs::Take(int id) {
  taken_.insert(id);
  if (id < next_) {
    free_.erase(id);
  } else if (id == next_) {
    // Ids taken out of turn are skipped: with 3 taken and next_ at 2, taking 2 moves next_ to 4.
    do ++next_;
    while (taken_.contains(next_));
  }
}

template <class Value>
void GradientListBuilder<Value>::IDs::Give(int id) {
  taken_.erase(id);
  if (id < next_) free_.insert(id);
}

// The template bodies are in this file, so these two value types are the only ones that link.
template struct GradientList<Color>;
template struct GradientList<float>;
template class GradientListBuilder<Color>;
template class GradientListBuilder<float>;

}  // namespace norvik
