/*
 * Turns gradient lists into the bytes of a gradient file and back, and reads a second, simpler key
 * format. Writer appends little-endian words, Reader takes them off again with a bounds check on
 * each, and the section functions use both in the same field order, so a change to one side needs
 * the same change on the other. Parsing fills local lists and hands them over only once everything
 * has been read. The path's ending alone picks the format.
 */
#include "norvik/gradient/gradient_file.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>

#include "common/little_endian.h"
#include "desktop/files.h"

namespace norvik {
namespace {

constexpr std::array<char, 4> kTag1{'D', 'A', 'G', 'R'}, kTag2{'G', 'W', 'C', 'T'};
constexpr std::int32_t kVersion = 16;
constexpr std::int32_t kColorSection = 1, kAlphaSection = 2;
// The fields of a key before its value, and the value's.
constexpr std::size_t kKeyHeadSize = 6 * 4;
// Sizes in the file, not in memory: a record takes 28 bytes with an alpha and 36 with a colour.
template <class Value>
constexpr std::size_t kValueSize = sizeof(Value) == sizeof(float) ? 4 : 12;
// A foreign key file spans its ramp from 0 to this.
constexpr float kForeignRampEnd = 301;

class Writer {
 public:
  void Int(std::int32_t value) { Word(static_cast<std::uint32_t>(value)); }
  void Float(float value) { Word(std::bit_cast<std::uint32_t>(value)); }
  void Tag(const std::array<char, 4>& tag) {
    // Byte by byte: a range insert into an empty vector draws a false overflow warning from g++ 12.
    for (const char c : tag) bytes.push_back(static_cast<std::uint8_t>(c));
  }
  void Word(std::uint32_t word) { common::AppendWord(bytes, word); }

  std::vector<std::uint8_t> bytes;
};

// A read that runs short answers false, and the caller has to stop there: the value may not have
// been set.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::size_t Remaining() const { return bytes_.size() - at_; }
  bool Word(std::uint32_t& word) {
    if (Remaining() < 4) return false;
    word = common::WordAt(bytes_, at_);
    at_ += 4;
    return true;
  }
  bool Int(std::int32_t& value) {
    std::uint32_t word;
    if (!Word(word)) return false;
    value = static_cast<std::int32_t>(word);
    return true;
  }
  bool Float(float& value) {
    std::uint32_t word;
    if (!Word(word)) return false;
    value = std::bit_cast<float>(word);
    // NaN and infinities are rejected at the source, so no later comparison or clamp meets them.
    return std::isfinite(value);
  }
  bool Tag(const std::array<char, 4>& tag) {
    if (Remaining() < 4 || std::memcmp(&bytes_[at_], tag.data(), 4) != 0) return false;
    at_ += 4;
    return true;
  }
  // A count of records that the bytes left can hold.
  bool Count(std::int32_t& count, std::size_t recordSize) {
    // Dividing the bytes left avoids the overflow that multiplying the count could bring. With 100
    // bytes left and records of 36, a count of 2 passes and 3 fails.
    return Int(count) && count >= 0 && static_cast<std::size_t>(count) <= Remaining() / recordSize;
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
};

void WriteValue(Writer& out, const Color& c) {
  out.Float(c.r);
  out.Float(c.g);
  out.Float(c.b);
}
void WriteValue(Writer& out, float alpha) { out.Float(alpha); }
bool ReadValue(Reader& in, Color& c) { return in.Float(c.r) && in.Float(c.g) && in.Float(c.b); }
bool ReadValue(Reader& in, float& alpha) { return in.Float(alpha); }

template <class Value>
void WriteSection(Writer& out, std::int32_t tag, const GradientList<Value>& list) {
  // Sixteen bytes of head, then the records: a colour section with two keys takes 16 + 72 = 88
  // bytes.
  out.Int(tag);
  out.Int(static_cast<std::int32_t>(list.keys.size()));
  out.Int(list.enabled);
  out.Float(list.listFloat);
  for (const auto& key : list.keys) {
    out.Float(key.position);
    out.Int(key.type);
    out.Int(key.id);
    out.Float(key.inTangent);
    out.Float(key.outTangent);
    out.Float(key.multiplier);
    WriteValue(out, key.value);
  }
}

// Into `list` when it is shown: the stored ids give way to new ones, and a key at a position
// already taken takes the place of the earlier one.
template <class Value>
bool ReadSection(Reader& in, GradientList<Value>* shown) {
  std::int32_t count, enabled;
  float listFloat;
  if (!in.Count(count, kKeyHeadSize + kValueSize<Value>) || !in.Int(enabled) ||
      !in.Float(listFloat)) {
    return false;
  }
  GradientList<Value> emptied;
  emptied.enabled = enabled != 0;
  emptied.listFloat = listFloat;
  // The builder gets the stored flag and number without keys, and keeps the keys sorted whatever
  // their order in the file.
  GradientListBuilder<Value> list(std::move(emptied));
  for (std::int32_t i = 0; i < count; ++i) {
    GradientKey<Value> stored;
    if (!in.Float(stored.position) || !in.Int(stored.type) || !in.Int(stored.id) ||
        !in.Float(stored.inTangent) || !in.Float(stored.outTangent) ||
        !in.Float(stored.multiplier) || !ReadValue(in, stored.value)) {
      return false;
    }
    // A section that is not shown is still read to its end, so that the reader stands at what
    // follows.
    if (!shown) continue;
    auto* key = list.CreateKey(stored.position);
    // A position outside the default range condemns the file.
    if (!key) return false;
    HoldKey(stored);
    // The stored id may be a duplicate; the builder's is unique among its keys.
    stored.id = key->id;
    *key = stored;
  }
  if (shown) *shown = std::move(list).Finish();
  return true;
}

}  // namespace

std::vector<std::uint8_t> GradientFileBytes(const GradientColorList* colors,
                                            const GradientAlphaList* alphas) {
  Writer out;
  out.Tag(kTag1);
  out.Tag(kTag2);
  out.Int(kVersion);
  // A null list leaves out both its bit and its section; with two null lists the file is a header
  // of 16 bytes.
  out.Int((colors ? kGradientFileColor : 0) | (alphas ? kGradientFileAlpha : 0));
  if (colors) WriteSection(out, kColorSection, *colors);
  if (alphas) WriteSection(out, kAlphaSection, *alphas);
  return std::move(out.bytes);
}

std::optional<unsigned> ParseGradientFile(std::span<const std::uint8_t> bytes,
                                          GradientFileLists lists) {
  Reader in(bytes);
  std::int32_t version, contents, tag;
  if (!in.Tag(kTag1) || !in.Tag(kTag2) || !in.Int(version) || version != kVersion ||
      !in.Int(contents)) {
    return {};
  }
  // Nothing is replaced until the whole file has been read.
  GradientColorList colors = lists.colors ? *lists.colors : GradientColorList{};
  GradientAlphaList alphas = lists.alphas ? *lists.alphas : GradientAlphaList{};
  if (contents & kGradientFileColor) {
    if (!in.Int(tag)) return {};
    if ((tag & kColorSection) && !ReadSection(in, lists.colors ? &colors : nullptr)) return {};
  }
  if (contents & kGradientFileAlpha) {
    if (!in.Int(tag)) return {};
    if ((tag & kAlphaSection) && !ReadSection(in, lists.alphas ? &alphas : nullptr)) return {};
  }
  if (lists.colors) *lists.colors = std::move(colors);
  if (lists.alphas) *lists.alphas = std::move(alphas);
  // The bits as stored: they also name a section whose list was null and whose keys were dropped.
  return static_cast<unsigned>(contents);
}

bool ParseForeignKeyFile(std::span<const std::uint8_t> bytes, GradientColorList* colors) {
  if (!colors) return true;
  constexpr std::size_t kKeySize = 4 * 4;
  Reader in(bytes);
  std::int32_t count;
  if (!in.Count(count, kKeySize)) return false;
  // Starting from an empty list, the result takes nothing from the old one, not even its enabled
  // flag.
  GradientListBuilder<Color> list({});
  for (std::int32_t i = 0; i < count; ++i) {
    std::uint32_t position, red, green, blue;
    if (!in.Word(position) || !in.Word(red) || !in.Word(green) || !in.Word(blue)) return false;
    // Position 301 becomes 1 and anything beyond is held there. Records that land on one position
    // share a key, whose colour is the last one's.
    const float x = std::min(static_cast<float>(position) / kForeignRampEnd, 1.f);
    if (auto* key = list.CreateKey(x)) {
      key->value = {static_cast<float>(red) / 255, static_cast<float>(green) / 255,
                    static_cast<float>(blue) / 255};
    }
  }
  *colors = std::move(list).Finish();
  return true;
}

bool IsForeignKeyFile(std::string_view path) {
  if (path.size() < 4) return false;
  const std::string_view end = path.substr(path.size() - 3);
  return end[0] == '.' && (end[1] == 'I' || end[1] == 'i') && (end[2] == 'G' || end[2] == 'g');
}

bool WriteGradientFile(std::string_view path, const GradientColorList* colors,
                       const GradientAlphaList* alphas) {
  return static_cast<bool>(desktop::ReplaceFile(path, GradientFileBytes(colors, alphas)));
}

std::optional<unsigned> ReadGradientFile(std::string_view path, GradientFileLists lists) {
  const desktop::FileContents file = desktop::ReadFile(path);
  if (!file) return {};
  if (!IsForeignKeyFile(path)) return ParseGradientFile(file.bytes, lists);
  if (!ParseForeignKeyFile(file.bytes, lists.colors)) return {};
  // Such a file has colours only, so the alpha list stays as it was.
  return kGradientFileColor;
}

}  // namespace norvik
