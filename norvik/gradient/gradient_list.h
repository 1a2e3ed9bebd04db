// The keys of a colour ramp and the curve through them, as plain values: they can be copied, and
// any number of threads may evaluate them. Evaluation allocates nothing.
#pragma once

#include <map>
#include <set>
#include <vector>

#include "host/sdk/color.h"
#include "norvik/api.h"

namespace norvik {

inline constexpr int kLinearKey = 0;
inline constexpr int kSmoothKey = 1;  // As is every other type.

struct GradientNode {
  float position = 0;
  int type = kLinearKey;  // Of the span that starts at this key.
  int id = 0;             // From 1, and unique in its list.
  float inTangent = 0, outTangent = 0;
  // The editor shows the value divided by this, so that a swatch can stand for more than white.
  float multiplier = 1;

  bool operator==(const GradientNode&) const = default;
};

template <class Value>
struct GradientKey : GradientNode {
  Value value{};

  bool operator==(const GradientKey&) const = default;
};
using GradientColorNode = GradientKey<Color>;
using GradientAlphaNode = GradientKey<float>;

struct GradientRange {
  float minimum = 0, maximum = 1;

  // False for a NaN.
  constexpr bool Contains(float x) const { return x >= minimum && x <= maximum; }
  bool operator==(const GradientRange&) const = default;
};

// The editor's spinners reach this far. A curve through values and tangents within it stays far
// from a float's end, so every key that comes from outside is held to it (HoldKey).
inline constexpr float kGradientValueLimit = 1e30f;

float HoldGradientValue(float value);
Color HoldGradientValue(Color value);

template <class Value>
void HoldKey(GradientKey<Value>& key) {
  key.value = HoldGradientValue(key.value);
  key.inTangent = HoldGradientValue(key.inTangent);
  key.outTangent = HoldGradientValue(key.outTangent);
}

enum class KeyMove { Refused = 0, KeptPlace = 1, Reordered = 2 };

// A pointer to a key lasts until a key is next created, moved or deleted; its id lasts for good.
template <class Value>
struct NORVIK_API GradientList {
  using Key = GradientKey<Value>;

  std::vector<Key> keys;  // By ascending position.
  bool enabled = true;
  float listFloat = 1;  // Gradient files carry it; nothing reads it.

  // White, or an alpha of 1, when not enabled. Without keys a colour is white, and an alpha falls
  // from 1 to 0 across the range.
  Value Evaluate(float x, GradientRange range = {}) const;

  // The key at exactly x, or a new one on the curve; null outside the range.
  Key* CreateKey(float x, GradientRange range = {});
  KeyMove MoveKey(int id, float x, GradientRange range = {});
  bool DeleteKey(int id);
  // The smallest id that no key has.
  int FreeID() const;

  // Each is null when there is no such key.
  Key* FindKey(float x);
  Key* FindKeyID(int id);
  const Key* FindKeyID(int id) const;
  const Key* FindKeyBeforeX(float x) const;  // The last that is not above x.
  const Key* FindKeyBehindX(float x) const;  // The first above x.
  const Key* FindNextKey(const Key& key) const;
  const Key* FindPrevKey(const Key& key) const;
  struct Neighbours {
    const Key *before, *exact, *after;
  };
  Neighbours FindKeys(float x) const;

  bool operator==(const GradientList&) const = default;
};
using GradientColorList = GradientList<Color>;
using GradientAlphaList = GradientList<float>;
extern template struct NORVIK_API GradientList<Color>;
extern template struct NORVIK_API GradientList<float>;

// Makes a list one key after another, as GradientList::CreateKey would, in logarithmic rather than
// linear time a key: a file may hold many thousands. A key's pointer lasts until Finish.
template <class Value>
class NORVIK_API GradientListBuilder {
 public:
  using Key = GradientKey<Value>;

  // The keys of `list` give way to those made here; the rest of it is kept.
  explicit GradientListBuilder(GradientList<Value> list);

  // The key at exactly x, or a new one on the curve of the keys made so far; null outside the
  // range.
  Key* CreateKey(float x, GradientRange range = {});
  // Gives the key `id` when that is at least 1 and no other key has it.
  void TakeID(Key& key, int id);
  GradientList<Value> Finish() &&;

 private:
  // The ids that keys have, and the smallest that none has.
  class IDs {
   public:
    bool Taken(int id) const { return taken_.contains(id); }
    int TakeFree();
    void Take(int id);
    void Give(int id);

   private:
    std::set<int> taken_;
    std::set<int> free_;  // Below next_.
    int next_ = 1;        // Free, as is every id above it that taken_ lacks.
  };

  GradientList<Value> list_;
  std::map<float, Key> keys_;  // -0 and 0 are one position, as they are to CreateKey.
  IDs ids_;
};
extern template class NORVIK_API GradientListBuilder<Color>;
extern template class NORVIK_API GradientListBuilder<float>;

// A whole gradient as a renderer takes it. See AColorGradient::Snapshot.
struct GradientRamp {
  GradientColorList colors;
  GradientAlphaList alphas;
  GradientRange range;

  Color GetColor(float x) const { return colors.Evaluate(x, range); }
  float GetAlpha(float x) const { return alphas.Evaluate(x, range); }
  bool operator==(const GradientRamp&) const = default;
};

}  // namespace norvik
