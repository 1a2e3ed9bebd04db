/*
 * Turns a flare's settings into the bytes of a settings file and back, and copies sections
 * directly from one flare to another. A file is a header of five words, then chunks that each
 * close with a separator, then an end marker. Writing goes through Writer in one pass. Reading has
 * three steps that must keep their order: Parse checks all the bytes into a ParsedFile, Upgrade
 * converts the values of older versions there, and Apply sets them in the flare. Stars, sets and
 * reflections are lists, so their chunks depend on the chunks before them.
 */
#include "glintfx/flare/io/flare_file.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <optional>

#include "common/little_endian.h"
#include "desktop/files.h"
#include "glintfx/flare/model/flare_object.h"

namespace glintfx {
namespace {

// ---- Sections and chunks

enum ChunkId : std::uint32_t {
  // These numbers are stored in files. If one changed, the reader would no longer recognise that
  // chunk in files written before, and would skip it.
  kGlobalsChunk = 0x1001,
  kGlowChunk = 0x1002,
  kOuterGlowChunk = 0x1003,
  kAnamorphicChunk = 0x1004,
  kRandomChunk = 0x1005,
  kInterferenceChunk = 0x1006,
  kStarFilterChunk = 0x1007,
  kReflectionsChunk = 0x1008,
  kStarChunk = 0x1009,
  kReflectionChunk = 0x1010,
  kCentralRingChunk = 0x1011,
  kFractalChunk = 0x1012,
  kSetChunk = 0x1013,
  kSetNameChunk = 0x1014,
  kReflectionNameChunk = 0x1015,
};

// A section whose chunk is one block of the flare, in the order in which a file holds them.
struct PlainSection {
  std::uint32_t bit;
  ChunkId chunk;
  FlareBlock block;
};

// The loops over this table handle each of these sections with one block and one set of rows. Star
// filter and lens reflections are missing because they also own lists, which need code of their
// own.
constexpr PlainSection kPlainSections[] = {
    {section::kGlobals, kGlobalsChunk, FlareBlock::Globals},
    {section::kGlow, kGlowChunk, FlareBlock::Glow},
    {section::kOuterGlow, kOuterGlowChunk, FlareBlock::OuterGlow},
    {section::kCentralRing, kCentralRingChunk, FlareBlock::CentralRing},
    {section::kAnamorphicStreaks, kAnamorphicChunk, FlareBlock::AnamorphicStreaks},
    {section::kRandomStreaks, kRandomChunk, FlareBlock::RandomStreaks},
    {section::kInterferenceStreaks, kInterferenceChunk, FlareBlock::InterferenceStreaks},
    {section::kFractal, kFractalChunk, FlareBlock::Fractal},
};

// Null for the chunks of the star filter and the reflections as well as for unknown ones, so
// callers go on to their own switch.
const PlainSection* PlainSectionOf(std::uint32_t chunk) {
  for (const PlainSection& plain : kPlainSections) {
    if (plain.chunk == chunk) return &plain;
  }
  return nullptr;
}

// The section that a chunk belongs to; 0 for one that the reader skips.
std::uint32_t SectionOf(std::uint32_t chunk) {
  if (const PlainSection* plain = PlainSectionOf(chunk)) return plain->bit;
  switch (chunk) {
    case kStarFilterChunk:
    case kStarChunk:
      return section::kStarFilter;
    case kReflectionsChunk:
    case kSetChunk:
    case kSetNameChunk:
    case kReflectionChunk:
    case kReflectionNameChunk:
      return section::kLensReflections;
    default:
      return 0;
  }
}

// These chunks hold a length and bytes where the others hold a count and items, so the parser must
// tell them apart before it reads on.
bool IsNameChunk(std::uint32_t chunk) {
  return chunk == kSetNameChunk || chunk == kReflectionNameChunk;
}

// A name keeps at most this many bytes, its closing zero among them.
constexpr std::size_t kNameBytes = 64;

// ---- Writing

class Writer {
 public:
  void Word(std::uint32_t word) { common::AppendWord(bytes_, word); }
  void Float(float value) { Word(std::bit_cast<std::uint32_t>(value)); }
  void Separator() {
    bytes_.insert(bytes_.end(), std::begin(kFlareSeparator), std::end(kFlareSeparator));
  }

  // A null block still gives a complete chunk, with a count of 0 and no items. The count has to
  // match the items that follow, since the reader relies on it to find the end of them.
  void Block(ChunkId chunk, IParamBlock* block, ParamRows rows, TimeValue t) {
    Word(chunk);
    Word(block ? static_cast<std::uint32_t>(rows.size()) : 0);
    if (block) {
      for (const ParamRow& row : rows) Item(*block, row, t);
    }
    Separator();
  }

  void Name(ChunkId chunk, std::string_view name) {
    Word(chunk);
    // The closing zero counts too: "Ring" is stored with length 5.
    Word(static_cast<std::uint32_t>(name.size() + 1));
    bytes_.insert(bytes_.end(), name.begin(), name.end());
    bytes_.push_back(0);
    Separator();
  }

  // Moves the bytes out, so it has to be the last call on a writer.
  std::vector<std::uint8_t> Take() { return std::move(bytes_); }

 private:
  // Writes id, type, one or three words of value, and a closing zero word: 16 bytes for a number
  // and 24 for a colour or a point.
  void Item(IParamBlock& block, const ParamRow& row, TimeValue t) {
    Word(row.id);
    Word(static_cast<std::uint32_t>(row.type));
    const Point3 value = ReadValue(block, row, t);
    switch (row.type) {
      case ParamType::Float:
        Float(value.x);
        break;
      case ParamType::Int:
      case ParamType::Bool:
        // Straight from the block: a float holds neither every int nor the largest ones.
        Word(static_cast<std::uint32_t>(block.GetInt(row.id, t)));
        break;
      case ParamType::Color:
      case ParamType::Point3:
        Float(value.x);
        Float(value.y);
        Float(value.z);
        break;
    }
    Word(0);
  }

  std::vector<std::uint8_t> bytes_;
};

// ---- Reading: the whole file is parsed and checked before anything is applied

struct Item {
  // The parser fills both floats and integer from the same bits, and the type tells which of them
  // is meaningful.
  std::int32_t id = 0;
  ParamType type = ParamType::Float;
  std::array<float, 3> floats{};
  std::int32_t integer = 0;
};

// Holds either items or a name, depending on its id; the other stays empty.
struct Chunk {
  std::uint32_t id = 0;
  std::vector<Item> items;
  std::string name;
};

struct ParsedFile {
  std::uint32_t version = 0;
  std::uint32_t mask = 0;
  std::vector<Chunk> chunks;
};

class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::size_t Left() const { return bytes_.size() - pos_; }

  // A failed read does not move the position, so every later Word fails as well. Callers that read
  // several words in a row therefore need to test only the last one.
  std::optional<std::uint32_t> Word() {
    if (Left() < 4) return {};
    const std::uint32_t word = common::WordAt(bytes_, pos_);
    pos_ += 4;
    return word;
  }

  // The count must not exceed Left(), because subspan does not check it; ParseName compares the
  // two first.
  std::span<const std::uint8_t> Take(std::size_t count) {
    const std::span<const std::uint8_t> taken = bytes_.subspan(pos_, count);
    pos_ += count;
    return taken;
  }

  // Moves past the next separator; false when there is none.
  bool SkipToSeparator() {
    const auto rest = bytes_.subspan(pos_);
    // Searches byte by byte, since a name can have any length and leave the position off a word
    // boundary. Whatever lies before the separator is passed over, which is how a chunk of an
    // unknown kind is skipped.
    const auto found = std::search(rest.begin(), rest.end(), std::begin(kFlareSeparator),
                                   std::end(kFlareSeparator));
    if (found == rest.end()) return false;
    pos_ += (found - rest.begin()) + std::size(kFlareSeparator);
    return true;
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
};

// An item is at least its id, type, one word of value and the closing word.
constexpr std::size_t kSmallestItem = 16;

// A chunk of 12 bytes adds a star, a set or a reflection, which holds far more in memory (about
// 2 KB, 0.3 KB and 3.3 KB with their parameters). What a file may add is bounded by a memory that
// no flare of the dialogs comes near: it holds half a million stars.
constexpr std::uint64_t kListMemory = std::uint64_t{1} << 30;

// Rounded up from the sizes above, so that the sum errs on the high side. At 4096 bytes each, the
// limit allows 2^30 / 4096 = 262144 reflections.
std::uint64_t MemoryOf(std::uint32_t chunk) {
  switch (chunk) {
    case kStarChunk:
      return 2048;
    case kSetChunk:
      return 512;
    case kReflectionChunk:
      return 4096;
    default:
      return 0;
  }
}

std::string ParseItems(Reader& in, Chunk& chunk) {
  const std::optional<std::uint32_t> count = in.Word();
  if (!count) return "The file ends inside a section.";
  // Has to come before the reserve, or a damaged count could ask for a huge allocation. Dividing
  // what is left avoids the overflow that multiplying the count could bring. With 40 bytes left,
  // at most 40 / 16 = 2 items pass.
  if (*count > in.Left() / kSmallestItem)
    return "A section counts more values than the file holds.";
  chunk.items.reserve(*count);
  for (std::uint32_t i = 0; i < *count; ++i) {
    Item item;
    const std::optional<std::uint32_t> id = in.Word(), type = in.Word();
    if (!type) return "The file ends inside a section.";
    // Checked before the cast, so that the switches on the type later meet only values up to Bool.
    if (*type > static_cast<std::uint32_t>(ParamType::Bool))
      return "A value is of an unknown type.";
    item.id = static_cast<std::int32_t>(*id);
    item.type = static_cast<ParamType>(*type);
    const int words = item.type == ParamType::Color || item.type == ParamType::Point3 ? 3 : 1;
    for (int w = 0; w < words; ++w) {
      const std::optional<std::uint32_t> value = in.Word();
      if (!value) return "The file ends inside a section.";
      // The word is kept in both readings, and nothing is converted between them: an Int item must
      // be read through integer, as its bits taken as a float are a different number.
      item.floats[w] = std::bit_cast<float>(*value);
      item.integer = static_cast<std::int32_t>(*value);
    }
    if (!in.Word()) return "The file ends inside a section.";
    chunk.items.push_back(item);
  }
  return {};
}

// Takes all the bytes that the length announces but keeps at most 63, then cuts at the first zero.
// The bytes of "Ring" with length 5 become a name of 4 characters. A name without a closing zero
// also works, because c_str supplies one, and length 0 gives an empty name.
std::string ParseName(Reader& in, Chunk& chunk) {
  const std::optional<std::uint32_t> length = in.Word();
  if (!length || *length > in.Left()) return "The file ends inside a name.";
  const std::span<const std::uint8_t> bytes = in.Take(*length);
  const std::size_t kept = std::min<std::size_t>(bytes.size(), kNameBytes - 1);
  chunk.name.assign(bytes.begin(), bytes.begin() + kept);
  chunk.name.resize(std::strlen(chunk.name.c_str()));
  return {};
}

// Returns an empty string on success and otherwise the message for the user. Nothing here touches
// the flare, so a file that turns out damaged near its end has changed nothing.
std::string Parse(std::span<const std::uint8_t> bytes, ParsedFile& file) {
  Reader in(bytes);
  const std::optional<std::uint32_t> magic = in.Word(), version = in.Word(), format = in.Word(),
                                     mask = in.Word(), time = in.Word();
  // The last of the five words stands for all of them. The stored time itself is not used further:
  // values are set at the time the caller passes.
  if (!time) return "The file is too short.";
  if (*magic != kFlareFileMagic) return "This is not a flare settings file.";
  if (*version < kOldestFlareFileVersion || *version > kFlareFileVersion) {
    return "The file is of an unknown version.";
  }
  if (*format != kFlareFileFormat) return "The file is of an unknown format.";
  file.version = *version;
  file.mask = *mask;

  std::uint64_t listMemory = 0;
  for (;;) {
    const std::optional<std::uint32_t> id = in.Word();
    if (!id) return "The file ends without its end marker.";
    if (*id == kFlareFileEnd) return {};
    // Added up before the chunk is parsed, and for every section in the file, including those that
    // the caller has not chosen. 64 bits keep the sum from wrapping.
    listMemory += MemoryOf(*id);
    if (listMemory > kListMemory) {
      return "The file's stars, reflection sets and reflections would take more than 1 GB of "
             "memory.";
    }
    Chunk chunk{.id = *id};
    std::string error;
    // Names must be tested first, because SectionOf is not 0 for them either and ParseItems would
    // take their bytes for items.
    if (IsNameChunk(*id)) {
      error = ParseName(in, chunk);
    } else if (SectionOf(*id) != 0) {
      error = ParseItems(in, chunk);
    }
    if (!error.empty()) return error;
    // An unknown chunk has had only its id read by now, so this moves past its whole content.
    if (!in.SkipToSeparator()) return "The file ends without its end marker.";
    if (SectionOf(*id) != 0) file.chunks.push_back(std::move(chunk));
  }
}

// ---- Bringing older values up to date

Item* FindItem(Chunk& chunk, ParamId auto id) {
  for (Item& item : chunk.items) {
    if (item.id == Index(id)) return &item;
  }
  return nullptr;
}

// Applies the change to the first item with this id, and does nothing if the chunk has none. A
// result that is not finite, or too large for an int, leaves the old value. Ints lose their
// fraction: 5 times 0.5 is stored as 2. Items of other types stay as they are.
template <class Change>
void ChangeNumber(Chunk& chunk, ParamId auto id, Change change) {
  Item* item = FindItem(chunk, id);
  if (!item) return;
  if (item->type == ParamType::Float) {
    const float changed = change(item->floats[0]);
    if (std::isfinite(changed)) item->floats[0] = changed;
  } else if (item->type == ParamType::Int) {
    const float changed = change(static_cast<float>(item->integer));
    if (std::isfinite(changed) && std::abs(changed) < 2e9f) {
      item->integer = static_cast<std::int32_t>(changed);
    }
  }
}

// Only what the file brought changes, and it changes once.
void Upgrade(ParsedFile& file, bool outerGlowOn) {
  const auto times = [](float factor) { return [factor](float v) { return v * factor; }; };
  for (Chunk& chunk : file.chunks) {
    // Version 21 passes through here too and then gets its own changes below; version 22 stops at
    // the continue.
    if (file.version <= 22) {
      if (chunk.id == kGlobalsChunk) ChangeNumber(chunk, GlobalsParam::Blur, times(10));
      if (chunk.id == kReflectionsChunk) ChangeNumber(chunk, LensReflectionsParam::Blur, times(10));
    }
    if (file.version != 21) continue;
    switch (chunk.id) {
      case kFractalChunk:
        // The scale turns into its reciprocal times ten, so 4 becomes 2.5. Zero has no reciprocal
        // and stays 0.
        ChangeNumber(chunk, FractalParam::Scale, [](float v) { return v == 0 ? v : 10 / v; });
        ChangeNumber(chunk, FractalParam::Radius, [](float v) { return std::min(v, 2.f); });
        ChangeNumber(chunk, FractalParam::ExpBlend, times(0.5f));
        break;
      case kOuterGlowChunk:
        ChangeNumber(chunk, OuterGlowParam::Density, times(2));
        break;
      case kGlowChunk:
        // Depends on the switch as it will be after the read, which the caller works out
        // beforehand with OuterGlowOn.
        if (outerGlowOn) ChangeNumber(chunk, GlowParam::Intensity, times(2));
        break;
      case kStarFilterChunk:
        ChangeNumber(chunk, StarFilterParam::Intensity, times(2));
        break;
      default:
        break;
    }
  }
}

// ---- Applying

void WriteItems(IParamBlock* block, const Chunk& chunk, TimeValue t) {
  if (!block) return;
  for (const Item& item : chunk.items) {
    // The ids come straight from the file, so one outside the block's range is dropped here before
    // it reaches SetValue.
    if (item.id < 0 || item.id >= block->NumParams()) continue;
    switch (item.type) {
      case ParamType::Float:
        block->SetValue(item.id, t, item.floats[0]);
        break;
      case ParamType::Int:
      case ParamType::Bool:
        block->SetValue(item.id, t, int{item.integer});
        break;
      case ParamType::Color:
      case ParamType::Point3:
        block->SetValue(item.id, t, Point3{item.floats[0], item.floats[1], item.floats[2]});
        break;
    }
  }
}

// Goes through the chunks in file order, which carries meaning: the star filter and reflections
// chunks empty their lists, and the star, set and reflection chunks after them append. A name
// belongs to the set or reflection added just before it.
void Apply(const ParsedFile& file, LensFlareObject& flare, TimeValue t, std::uint32_t chosen) {
  // The set that names and reflections go to; -1 while there is none.
  int currentSet = -1;
  for (const Chunk& chunk : file.chunks) {
    if (!(chosen & SectionOf(chunk.id))) continue;
    if (const PlainSection* plain = PlainSectionOf(chunk.id)) {
      WriteItems(flare.GetParamBlock(plain->block), chunk, t);
      if (chunk.id == kCentralRingChunk && file.version == 21) {
        // Comes after the file's items, so it overrides any Static value among them.
        flare.GetParamBlock(FlareBlock::CentralRing)
            ->SetValue(Index(CentralRingParam::Static), t, 0);
      }
      continue;
    }
    switch (chunk.id) {
      case kStarFilterChunk:
        WriteItems(flare.GetParamBlock(FlareBlock::StarFilter), chunk, t);
        // From the last, which takes time linear in their number.
        while (flare.NumStars() > 0 && flare.RemoveStar(flare.NumStars() - 1)) {
        }
        break;
      case kStarChunk:
        // When no star can be added, its values are dropped; writing them anyway would overwrite
        // the star that is last at that point.
        if (flare.AddStar()) {
          WriteItems(flare.GetStarBlock(FlareBlock::Star, flare.NumStars() - 1), chunk, t);
        }
        break;
      case kReflectionsChunk:
        WriteItems(flare.GetParamBlock(FlareBlock::LensReflections), chunk, t);
        // Also ends when a removal is refused, so it cannot run forever.
        while (flare.NumReflectionSets() > 0 &&
               flare.RemoveReflectionSet(flare.NumReflectionSets() - 1)) {
        }
        currentSet = -1;
        break;
      case kSetChunk:
        currentSet = flare.AddReflectionSet();
        break;
      case kSetNameChunk:
        if (currentSet >= 0) flare.SetReflectionSetName(currentSet, chunk.name);
        break;
      case kReflectionChunk: {
        // Without a set to go to, the reflection is tried on the first one.
        if (currentSet < 0) currentSet = 0;
        if (!flare.AddReflection(currentSet)) break;
        // The new reflection is expected at the end of its set, so its index is the count less
        // one.
        const int last = flare.NumReflectionsInSet(currentSet) - 1;
        WriteItems(flare.GetReflectionBlock(FlareBlock::Reflection, currentSet, last), chunk, t);
        break;
      }
      case kReflectionNameChunk:
        if (const int count = flare.NumReflectionsInSet(currentSet); count > 0) {
          flare.SetReflectionName(currentSet, count - 1, chunk.name);
        }
        break;
      default:
        break;
    }
  }
}

// The file's "Outer Glow" switch when this read brings it, otherwise the flare's.
bool OuterGlowOn(const ParsedFile& file, const LensFlareObject& flare, TimeValue t,
                 std::uint32_t chosen) {
  // Must be called before Apply, as it starts from the flare's present value. If the file holds
  // the switch more than once, the last one counts, just as it would when applied in order.
  bool on = flare.Read(FlareBlock::Globals, t).Bool(GlobalsParam::OuterGlow);
  if (!(chosen & section::kGlobals)) return on;
  for (const Chunk& chunk : file.chunks) {
    if (chunk.id != kGlobalsChunk) continue;
    for (const Item& item : chunk.items) {
      if (item.id != Index(GlobalsParam::OuterGlow)) continue;
      // The type decides which reading of the bits is tested, because a file may store the switch
      // as a float or as an integer.
      on = item.type == ParamType::Float ? item.floats[0] != 0 : item.integer != 0;
    }
  }
  return on;
}

// ---- Copying

void CopyBlock(IParamBlock* from, IParamBlock* to, ParamRows rows, TimeValue t) {
  // Stars and reflections can lack a block, and then there is nothing to copy.
  if (!from || !to) return;
  for (const ParamRow& row : rows) WriteValue(*to, row, t, ReadValue(*from, row, t));
}

// Brings the target to the same number of stars and then copies the values one by one. With 5
// stars in the target and 3 in the source, stars 4 and 3 go and 0 to 2 are overwritten.
void CopyStars(const LensFlareObject& source, LensFlareObject& target, TimeValue t) {
  CopyBlock(source.GetParamBlock(FlareBlock::StarFilter),
            target.GetParamBlock(FlareBlock::StarFilter), kStarFilterRows, t);
  // From the last, which takes time linear in their number and keeps the first stars where they
  // were, with their names.
  while (target.NumStars() > source.NumStars() && target.RemoveStar(target.NumStars() - 1)) {
  }
  while (target.NumStars() < source.NumStars() && target.AddStar()) {
  }
  // The smaller count applies because adding or removing may have been refused, which leaves the
  // lists of different lengths.
  for (int i = 0; i < std::min(source.NumStars(), target.NumStars()); ++i) {
    CopyBlock(source.GetStarBlock(FlareBlock::Star, i), target.GetStarBlock(FlareBlock::Star, i),
              kStarRows, t);
  }
}

// Works like CopyStars on two levels: first the number of sets is matched, then within each set
// the number of reflections. Names are copied as well, and where the source has none the target
// keeps its own.
void CopyReflections(const LensFlareObject& source, LensFlareObject& target, TimeValue t) {
  CopyBlock(source.GetParamBlock(FlareBlock::LensReflections),
            target.GetParamBlock(FlareBlock::LensReflections), kLensReflectionsRows, t);
  const int sets = source.NumReflectionSets();
  while (target.NumReflectionSets() > sets &&
         target.RemoveReflectionSet(target.NumReflectionSets() - 1)) {
  }
  while (target.NumReflectionSets() < sets && target.AddReflectionSet() >= 0) {
  }
  for (int set = 0; set < std::min(sets, target.NumReflectionSets()); ++set) {
    if (const auto name = source.GetReflectionSetName(set)) target.SetReflectionSetName(set, *name);
    const int count = source.NumReflectionsInSet(set);
    while (target.NumReflectionsInSet(set) > count &&
           target.RemoveReflection(set, target.NumReflectionsInSet(set) - 1)) {
    }
    while (target.NumReflectionsInSet(set) < count && target.AddReflection(set)) {
    }
    for (int i = 0; i < std::min(count, target.NumReflectionsInSet(set)); ++i) {
      if (const auto name = source.GetReflectionName(set, i))
        target.SetReflectionName(set, i, *name);
      CopyBlock(source.GetReflectionBlock(FlareBlock::Reflection, set, i),
                target.GetReflectionBlock(FlareBlock::Reflection, set, i), kReflectionRows, t);
    }
  }
}

}  // namespace

// The mask goes into the header and also selects the chunks, so the two agree. Each list's own
// chunk is written before its entries, since reading it empties the list.
std::vector<std::uint8_t> EncodeFlareFile(const LensFlareObject& flare, TimeValue t,
                                          std::uint32_t mask) {
  Writer out;
  out.Word(kFlareFileMagic);
  out.Word(kFlareFileVersion);
  out.Word(kFlareFileFormat);
  out.Word(mask);
  out.Word(static_cast<std::uint32_t>(t));
  for (const PlainSection& plain : kPlainSections) {
    // The fractal section is held back to the end of the file, after the reflections, although it
    // is a plain one.
    if (plain.block == FlareBlock::Fractal || !(mask & plain.bit)) continue;
    out.Block(plain.chunk, flare.GetParamBlock(plain.block), DescOf(plain.block).rows, t);
  }
  if (mask & section::kStarFilter) {
    out.Block(kStarFilterChunk, flare.GetParamBlock(FlareBlock::StarFilter), kStarFilterRows, t);
    for (int i = 0; i < flare.NumStars(); ++i) {
      out.Block(kStarChunk, flare.GetStarBlock(FlareBlock::Star, i), kStarRows, t);
    }
  }
  if (mask & section::kLensReflections) {
    out.Block(kReflectionsChunk, flare.GetParamBlock(FlareBlock::LensReflections),
              kLensReflectionsRows, t);
    for (int set = 0; set < flare.NumReflectionSets(); ++set) {
      // Carries no values; it only tells the reader to start a new set for the name and
      // reflections that follow.
      out.Block(kSetChunk, nullptr, {}, t);
      if (const auto name = flare.GetReflectionSetName(set)) out.Name(kSetNameChunk, *name);
      for (int i = 0; i < flare.NumReflectionsInSet(set); ++i) {
        out.Block(kReflectionChunk, flare.GetReflectionBlock(FlareBlock::Reflection, set, i),
                  kReflectionRows, t);
        // A reflection without a name is written with an empty one, whereas a set without a name
        // gets no name chunk.
        out.Name(kReflectionNameChunk, flare.GetReflectionName(set, i).value_or(""));
      }
    }
  }
  if (mask & section::kFractal) {
    out.Block(kFractalChunk, flare.GetParamBlock(FlareBlock::Fractal), kFractalRows, t);
  }
  out.Word(kFlareFileEnd);
  return out.Take();
}

FlareFileResult DecodeFlareFile(std::span<const std::uint8_t> bytes, LensFlareObject& flare,
                                TimeValue t, std::uint32_t mask) {
  ParsedFile file;
  // Braced initialisers are evaluated from left to right, so Parse has filled file.mask by the
  // time fileMask copies it. Swapping the two would always give 0.
  FlareFileResult result{.error = Parse(bytes, file), .fileMask = file.mask};
  if (!result) return result;
  // A section is read only if the caller wants it and the file's header lists it; chunks of a
  // section that the header leaves out are ignored.
  const std::uint32_t chosen = mask & file.mask;
  Upgrade(file, OuterGlowOn(file, flare, t, chosen));
  Apply(file, flare, t, chosen);
  return result;
}

bool WriteFlareFile(std::string_view path, const LensFlareObject& flare, TimeValue t,
                    std::uint32_t mask) {
  // The bytes are complete in memory before ReplaceFile is called.
  return static_cast<bool>(desktop::ReplaceFile(path, EncodeFlareFile(flare, t, mask)));
}

FlareFileResult ReadFlareFile(std::string_view path, LensFlareObject& flare, TimeValue t,
                              std::uint32_t mask) {
  const desktop::FileContents contents = desktop::ReadFile(path);
  if (!contents) return {.error = contents.error};
  return DecodeFlareFile(contents.bytes, flare, t, mask);
}

// Copies the values at time t without going through the file format, so neither the version
// changes nor the limit on memory apply. Sections outside the mask stay untouched in the target.
void CopyFlareSections(const LensFlareObject& source, LensFlareObject& target, TimeValue t,
                       std::uint32_t mask) {
  for (const PlainSection& plain : kPlainSections) {
    if (!(mask & plain.bit)) continue;
    CopyBlock(source.GetParamBlock(plain.block), target.GetParamBlock(plain.block),
              DescOf(plain.block).rows, t);
  }
  if (mask & section::kStarFilter) CopyStars(source, target, t);
  if (mask & section::kLensReflections) CopyReflections(source, target, t);
}

}  // namespace glintfx
