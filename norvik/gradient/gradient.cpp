/*
 * Edits, copies, stores and paints a gradient whose colour and alpha keys sit in two separate
 * lists. The mode decides which list can be edited: lookups by id and the creation of keys answer
 * null for a list that the mode lacks, and the small helpers at the top turn that null into a
 * refusal. Values and tangents are tested for being finite before they are clamped and stored.
 * Loading gathers everything aside and replaces the gradient's own state only at the end.
 */
#include "norvik/gradient/gradient.h"

#include <cmath>
#include <utility>

#include "desktop/drawing.h"

namespace norvik {
namespace {

constexpr ChunkID kHeaderChunk = 1017;
constexpr ChunkID kColorKeyChunk = 1018;
constexpr ChunkID kAlphaKeyChunk = 1019;
constexpr int kLastVersionWithoutMode = 16;

template <class Key>
bool IsFiniteKey(const Key& key) {
  return IsFinite({key.position, key.inTangent, key.outTangent}) && IsFiniteNumber(key.value);
}

template <class List>
void CopyList(const List* from, List& to) {
  if (!from) return;
  to = *from;
  std::erase_if(to.keys, [](const auto& key) { return !IsFiniteKey(key); });
  for (auto& key : to.keys) HoldKey(key);
}

template <class List>
void Disable(List& list) {
  list.enabled = false;
  list.keys.clear();
}

template <class Value>
bool SetKeyValue(GradientKey<Value>* key, Value value) {
  // A null key is how the lookups and CreateColorKey report a refusal, so it is answered with
  // false. The finite test must precede the clamp, which would turn an infinity into the limit and
  // let NaN through.
  if (!key || !IsFiniteNumber(value)) return false;
  key->value = HoldGradientValue(value);
  return true;
}

bool SetTangents(GradientNode* key, KeyTangents tangents) {
  if (!key || !IsFinite({tangents.in, tangents.out})) return false;
  key->inTangent = HoldGradientValue(tangents.in);
  key->outTangent = HoldGradientValue(tangents.out);
  return true;
}

std::optional<KeyTangents> TangentsOf(const GradientNode* key) {
  return key ? std::optional(KeyTangents{key->inTangent, key->outTangent}) : std::nullopt;
}

bool SetType(GradientNode* key, int type) {
  if (key) key->type = type;
  return key;
}

std::optional<int> TypeOf(const GradientNode* key) {
  return key ? std::optional(key->type) : std::nullopt;
}

template <class List>
void SaveKeys(ISave& save, ChunkID chunk, const List& list) {
  // One chunk per key, with the fields in the order in which LoadKey reads them. The multiplier is
  // not among them; loading takes that of the newly created key.
  for (const auto& key : list.keys) {
    save.WriteChunk(chunk, key.position, key.type, key.id, key.inTangent, key.outTangent,
                    key.value);
  }
}

// A key that the mode or the range does not allow is passed over.
template <class Value>
IOResult LoadKey(ILoad& load, GradientListBuilder<Value>& list, bool allowed, GradientRange range) {
  GradientKey<Value> stored;
  if (load.ReadValues(stored.position, stored.type, stored.id, stored.inTangent, stored.outTangent,
                      stored.value) != IOResult::Ok ||
      !IsFiniteKey(stored)) {
    return IOResult::Error;
  }
  // At a position already taken CreateKey answers the existing key, so a later chunk overwrites
  // the earlier one.
  auto* key = allowed ? list.CreateKey(stored.position, range) : nullptr;
  if (!key) return IOResult::Ok;
  HoldKey(stored);
  stored.multiplier = key->multiplier;
  // The builder's own id goes into the key first, because TakeID reads it there to give it back. A
  // stored id of 7 then replaces a provisional 1; if 7 is taken already, the key keeps 1.
  const int storedID = std::exchange(stored.id, key->id);
  *key = stored;
  list.TakeID(*key, storedID);
  return IOResult::Ok;
}

}  // namespace

AColorGradient::AColorGradient(unsigned mode) : mode_(mode) {
  ramp_.colors.enabled = HasColor();
  ramp_.alphas.enabled = HasAlpha();
}

bool AColorGradient::SetMode(unsigned mode) {
  // For a gradient of mode 3, SetMode(2) empties and disables the alpha list, so the alpha is 1
  // everywhere. A bit that is set does not enable a list again.
  if (HasColor() && !(mode & kGradientColor)) Disable(ramp_.colors);
  if (HasAlpha() && !(mode & kGradientAlpha)) Disable(ramp_.alphas);
  return true;
}

GradientRamp AColorGradient::Snapshot() const {
  GradientRamp ramp = ramp_;
  // CloneData can bring in an enabled list that the mode hides. The copy has no mode to consult,
  // so the flag has to carry that fact.
  ramp.colors.enabled &= HasColor();
  ramp.alphas.enabled &= HasAlpha();
  return ramp;
}

void AColorGradient::CloneData(const GradientColorList* colors, const GradientAlphaList* alphas) {
  CopyList(colors, ramp_.colors);
  CopyList(alphas, ramp_.alphas);
}

const GradientColorNode* AColorGradient::ColorKey(int id) const {
  return HasColor() ? ramp_.colors.FindKeyID(id) : nullptr;
}

const GradientAlphaNode* AColorGradient::AlphaKey(int id) const {
  return HasAlpha() ? ramp_.alphas.FindKeyID(id) : nullptr;
}

AColor AColorGradient::GetAColor(float x) const {
  const Color color = GetColor(x);
  return {color.r, color.g, color.b, GetAlpha(x)};
}

Color AColorGradient::GetColor(int id) const {
  const GradientColorNode* key = ColorKey(id);
  return key && ramp_.colors.enabled ? key->value : kWhite;
}

float AColorGradient::GetAlpha(int id) const {
  const GradientAlphaNode* key = AlphaKey(id);
  return key && ramp_.alphas.enabled ? key->value : 1;
}

GradientColorNode* AColorGradient::CreateColorKey(float x) {
  // The pointer leads into the list's storage, so it holds only until a key is added, moved or
  // deleted.
  return HasColor() ? ramp_.colors.CreateKey(x, ramp_.range) : nullptr;
}

GradientAlphaNode* AColorGradient::CreateAlphaKey(float x) {
  return HasAlpha() ? ramp_.alphas.CreateKey(x, ramp_.range) : nullptr;
}

bool AColorGradient::SetColor(float x, Color color) {
  // The colour is tested before CreateColorKey runs; SetKeyValue's own test would come too late
  // and leave a new key behind.
  return IsFiniteNumber(color) && SetKeyValue(CreateColorKey(x), color);
}

bool AColorGradient::SetAlpha(float x, float alpha) {
  return IsFiniteNumber(alpha) && SetKeyValue(CreateAlphaKey(x), alpha);
}

bool AColorGradient::SetAColor(float x, AColor color) {
  // With range and numbers settled here, SetAlpha can fail only for want of alpha in the mode.
  if (!ramp_.range.Contains(x) || !IsFiniteNumber(color)) return false;
  SetColor(x, color.Rgb());
  if (SetAlpha(x, color.a)) return true;
  DeleteColorKey(x);
  return false;
}

bool AColorGradient::SetColorKey(int id, Color color) { return SetKeyValue(ColorKey(id), color); }
bool AColorGradient::SetAlphaKey(int id, float alpha) { return SetKeyValue(AlphaKey(id), alpha); }

bool AColorGradient::SetAColorKey(int id, AColor color) {
  // The id must exist in both lists. The numbers and the alpha key are checked first, so a refusal
  // leaves the colour key untouched.
  return IsFiniteNumber(color) && AlphaKey(id) && SetColorKey(id, color.Rgb()) &&
         SetAlphaKey(id, color.a);
}

bool AColorGradient::SetColorKeyTan(int id, KeyTangents tangents) {
  return SetTangents(ColorKey(id), tangents);
}
bool AColorGradient::SetAlphaKeyTan(int id, KeyTangents tangents) {
  return SetTangents(AlphaKey(id), tangents);
}
std::optional<KeyTangents> AColorGradient::GetColorKeyTan(int id) const {
  return TangentsOf(ColorKey(id));
}
std::optional<KeyTangents> AColorGradient::GetAlphaKeyTan(int id) const {
  return TangentsOf(AlphaKey(id));
}

bool AColorGradient::SetColorKeyType(int id, int type) { return SetType(ColorKey(id), type); }
bool AColorGradient::SetAlphaKeyType(int id, int type) { return SetType(AlphaKey(id), type); }
std::optional<int> AColorGradient::GetColorKeyType(int id) const { return TypeOf(ColorKey(id)); }
std::optional<int> AColorGradient::GetAlphaKeyType(int id) const { return TypeOf(AlphaKey(id)); }

KeyMove AColorGradient::MoveColorKey(int id, float x) {
  return HasColor() ? ramp_.colors.MoveKey(id, x, ramp_.range) : KeyMove::Refused;
}

KeyMove AColorGradient::MoveAlphaKey(int id, float x) {
  return HasAlpha() ? ramp_.alphas.MoveKey(id, x, ramp_.range) : KeyMove::Refused;
}

bool AColorGradient::DeleteColorKey(float x) {
  const GradientNode* key = ramp_.colors.FindKey(x);
  return key && DeleteColorKey(key->id);
}

bool AColorGradient::DeleteAlphaKey(float x) {
  const GradientNode* key = ramp_.alphas.FindKey(x);
  return key && DeleteAlphaKey(key->id);
}

bool AColorGradient::DeleteColorKeys() {
  if (HasColor()) ramp_.colors.keys.clear();
  return HasColor();
}

bool AColorGradient::DeleteAlphaKeys() {
  if (HasAlpha()) ramp_.alphas.keys.clear();
  return HasAlpha();
}

// Copies both lists into the gradient that `value` points to, which keeps its own mode and range.
// A value of another type or a null pointer is refused.
bool AColorGradient::GetValue(ParameterValue& value) const {
  AColorGradient* const* destination = std::get_if<AColorGradient*>(&value);
  if (!destination || !*destination) return false;
  (*destination)->CloneData(&ramp_.colors, &ramp_.alphas);
  return true;
}

bool AColorGradient::SetValue(const ParameterValue& value) {
  AColorGradient* const* source = std::get_if<AColorGradient*>(&value);
  // Setting is GetValue in reverse: the source is asked to copy its lists into this gradient.
  ParameterValue self = this;
  return source && *source && (*source)->GetValue(self);
}

std::unique_ptr<Parameter> AColorGradient::Clone() const {
  auto clone = std::make_unique<AColorGradient>(mode_);
  clone->ramp_ = ramp_;
  return clone;
}

bool AColorGradient::PaintTrack(ParamDimension*, desktop::DeviceContext& dc, const TrackArea& area,
                                unsigned) {
  constexpr int kMargin = 4, kLastColumn = 50;
  for (int column = 0; column <= kLastColumn; ++column) {
    // Fifty-one columns sample positions from 0 to 1, whatever the gradient's range: column 25
    // shows 0.5.
    const float position = static_cast<float>(column) * (1.f / kLastColumn);
    const Color levels = GetColor(position) * GetAlpha(position) * 255;
    const int x = kMargin - area.scroll + column;
    dc.FillRect({x, area.track.top, x + 1, area.track.bottom},
                desktop::Rgb(TruncToInt(levels.r), TruncToInt(levels.g), TruncToInt(levels.b)));
  }
  return true;
}

IOResult AColorGradient::Save(ISave& save) {
  // The header comes first because Load judges each key chunk by the range and mode read so far.
  save.WriteChunk(kHeaderChunk, version_, ramp_.range, mode_);
  SaveKeys(save, kColorKeyChunk, ramp_.colors);
  SaveKeys(save, kAlphaKeyChunk, ramp_.alphas);
  return IOResult::Ok;
}

IOResult AColorGradient::Load(ILoad& load) {
  AColorGradient loaded(mode_);
  loaded.ramp_.range = ramp_.range;
  // The builders take the enabled flag and listFloat from the current lists, since no chunk stores
  // them.
  GradientListBuilder<Color> colors(ramp_.colors);
  GradientListBuilder<float> alphas(ramp_.alphas);
  const IOResult result = load.ForEachChunk([&](ChunkID id) {
    const GradientRange range = loaded.ramp_.range;
    if (id == kColorKeyChunk) return LoadKey(load, colors, loaded.HasColor(), range);
    if (id == kAlphaKeyChunk) return LoadKey(load, alphas, loaded.HasAlpha(), range);
    return id == kHeaderChunk ? loaded.LoadHeader(load) : IOResult::Ok;
  });
  // Up to here this gradient is untouched, so a failed read leaves it as it was.
  if (result != IOResult::Ok) return result;
  ramp_.colors = std::move(colors).Finish();
  ramp_.alphas = std::move(alphas).Finish();
  ramp_.range = loaded.ramp_.range;
  version_ = loaded.version_;
  mode_ = loaded.mode_;
  return IOResult::Ok;
}

IOResult AColorGradient::LoadHeader(ILoad& load) {
  GradientRange& range = ramp_.range;
  if (load.ReadValues(version_, range) != IOResult::Ok ||
      !IsFinite({range.minimum, range.maximum}) || range.minimum > range.maximum) {
    return IOResult::Error;
  }
  // A header of version 16 or less leaves mode_ at what Load passed to the constructor: the mode
  // of the gradient being loaded into.
  return version_ > kLastVersionWithoutMode ? load.ReadValues(mode_) : IOResult::Ok;
}

}  // namespace norvik
