// The flare's stars, reflection sets and reflections. Adding one cannot be undone, so neither are
// its first values recorded: undoing them would leave it behind with zeros.
#include <algorithm>
#include <array>

#include "glintfx/flare/model/flare_object.h"
#include "glintfx/flare/model/presets.h"
#include "norvik/base/random.h"

namespace glintfx {
namespace {

// Child 0 of either list holds its globals, so a list of nine children has eight items. A missing
// list counts as empty, and the max keeps one without children from answering -1.
int NumItems(const ParamBlock* list) {
  return list ? std::max(list->NumChildren() - kFirstListItem, 0) : 0;
}

// A reflection's values at time 0, by id.
using ReflectionValues = std::array<Point3, std::size(kReflectionRows)>;

constexpr int kPosition = Index(ReflectionParam::Position);

ReflectionValues ReadValues(IParamBlock& block) {
  ReflectionValues values;
  for (const ParamRow& row : kReflectionRows) values[row.id] = ReadValue(block, row, 0);
  return values;
}

// What a generated reflection takes from its sources; its position is worked out apart.
bool IsInherited(const ParamRow& row) {
  return row.id != kPosition && row.id != Index(ReflectionParam::FosObsolete);
}

// A null block means that the append failed, and that reflection is then left out.
void WriteGenerated(IParamBlock* block, const ReflectionValues& values, float position) {
  if (!block) return;
  const SuspendHold unrecorded;
  const AnimateMode plainValues(false);
  for (const ParamRow& row : kReflectionRows) {
    if (IsInherited(row)) WriteValue(*block, row, 0, values[row.id]);
  }
  // The loop skips two parameters: the position is set here, and the obsolete one keeps what the
  // new reflection already had.
  block->SetValue(kPosition, 0, position);
}

// One random number for each parameter, in the order of their ids.
ReflectionValues RandomBlend(const ReflectionValues& a, const ReflectionValues& b,
                             norvik::FlareRandom& random) {
  // The slots of skipped rows stay unset. WriteGenerated skips the same rows by the same test, so
  // it never reads them.
  ReflectionValues blend;
  for (const ParamRow& row : kReflectionRows) {
    if (!IsInherited(row)) continue;
    // Adding, dropping or moving an inherited row shifts the draws after it, so the same seed then
    // gives other reflections.
    const float r = random.Rand();
    const Point3 fromA = a[row.id], fromB = b[row.id];
    const bool discrete = row.type == ParamType::Int || row.type == ParamType::Bool;
    // With 10 in a and 2 in b, an r of 0.25 gives 2 + 0.25 * 8 = 4. Integers and switches are
    // taken whole from one source, since a mix could fall between two valid values; an r of
    // exactly 0.5 picks b.
    blend[row.id] = discrete ? (r > 0.5f ? fromA : fromB) : fromB + r * (fromA - fromB);
  }
  return blend;
}

}  // namespace

ParamBlock* LensFlareObject::List(FlareChild list) const {
  return Params() ? Params()->GetChild(Index(list)) : nullptr;
}

int LensFlareObject::NumStars() const { return NumItems(List(FlareChild::StarList)); }

bool LensFlareObject::AddStar() {
  // Taken before the star is added: the first star has index 0 for its preset and number 1 in its
  // name.
  const int index = NumStars();
  ParamBlock* star = CreateParamBlock(kStarDesc);
  const SuspendHold unrecorded;
  ApplyStarPreset(star->GetHostBlock(), index);
  return AddNumberedChild(*List(FlareChild::StarList), star, kStarDesc, index + 1);
}

bool LensFlareObject::RemoveStar(int star) {
  return star >= 0 && star < NumStars() &&
         List(FlareChild::StarList)->RemoveChild(kFirstListItem + star);
}

int LensFlareObject::NumReflectionSets() const {
  return NumItems(List(FlareChild::ReflectionList));
}

ParamBlock* LensFlareObject::ReflectionSet(int set) const {
  // Other methods use this null as their range check. A missing list counts as zero sets, so the
  // list is dereferenced only when there is one.
  if (set < 0 || set >= NumReflectionSets()) return nullptr;
  return List(FlareChild::ReflectionList)->GetChild(kFirstListItem + set);
}

std::optional<std::string> LensFlareObject::GetReflectionSetName(int set) const {
  if (!ReflectionSet(set)) return {};
  return List(FlareChild::ReflectionList)->GetChildName(kFirstListItem + set);
}

bool LensFlareObject::SetReflectionSetName(int set, std::string_view name) {
  return ReflectionSet(set) &&
         List(FlareChild::ReflectionList)->RenameChild(kFirstListItem + set, name);
}

int LensFlareObject::AppendSet(ParamBlock* set) {
  // The number in the name is the count plus one and no lasting id: after one of three sets is
  // removed, the next is numbered 3 again.
  const int index = NumReflectionSets();
  ParamBlock& list = *List(FlareChild::ReflectionList);
  return AddNumberedChild(list, set, kReflectionSetDesc, index + 1) ? index : -1;
}

int LensFlareObject::AddReflectionSet() { return AppendSet(CreateParamBlock(kReflectionSetDesc)); }

int LensFlareObject::CopyReflectionSet(int set) {
  ParamBlock* source = ReflectionSet(set);
  return source ? AppendSet(CloneAlone(*source)) : -1;
}

bool LensFlareObject::RemoveReflectionSet(int set) {
  return ReflectionSet(set) && List(FlareChild::ReflectionList)->RemoveChild(kFirstListItem + set);
}

void LensFlareObject::SetSetReflectionsOn(int set, bool on, TimeValue t) {
  for (int i = 0; i < NumReflectionsInSet(set); ++i) {
    GetReflectionBlock(FlareBlock::Reflection, set, i)
        ->SetValue(Index(ReflectionParam::ReflectionOn), t, int{on});
  }
}

bool LensFlareObject::AnySetReflectionOn(int set, TimeValue t) const {
  for (int i = 0; i < NumReflectionsInSet(set); ++i) {
    if (ReadReflection(set, i, t).Bool(ReflectionParam::ReflectionOn)) return true;
  }
  return false;
}

int LensFlareObject::NumReflectionsBefore(int set) const {
  int count = 0;
  // With sets of 16, 4 and 5 reflections, the count before set 2 is 20, so its reflection 3 has
  // the global index 23. Asked with 3, the number of sets, it gives the total of 25.
  for (int earlier = 0; earlier < set; ++earlier) count += NumReflectionsInSet(earlier);
  return count;
}

int LensFlareObject::NumReflections() const { return NumReflectionsBefore(NumReflectionSets()); }

int LensFlareObject::NumReflectionsInSet(int set) const {
  const ParamBlock* reflections = ReflectionSet(set);
  return reflections ? reflections->NumChildren() : 0;
}

int LensFlareObject::GlobalReflectionIndex(int set, int index) const {
  return HasReflection(set, index) ? NumReflectionsBefore(set) + index : -1;
}

std::optional<std::string> LensFlareObject::GetReflectionName(int set, int index) const {
  if (!HasReflection(set, index)) return {};
  return ReflectionSet(set)->GetChildName(index);
}

bool LensFlareObject::SetReflectionName(int set, int index, std::string_view name) {
  return HasReflection(set, index) && ReflectionSet(set)->RenameChild(index, name);
}

IParamBlock* LensFlareObject::AppendReflection(int set) {
  // With two sets, 2 makes a third one and 3 is refused below. The constructor relies on this for
  // its first reflection.
  if (set == NumReflectionSets()) AddReflectionSet();
  ParamBlock* target = ReflectionSet(set);
  if (!target) return nullptr;

  const int index = target->NumChildren();
  ParamBlock* reflection = CreateParamBlock(kReflectionDesc);
  const SuspendHold unrecorded;
  ApplyReflectionPreset(reflection->GetHostBlock(), index);
  AddNumberedChild(*target, reflection, kReflectionDesc, index + 1);
  // Looked up through the set, because a refused reflection may already be freed and the local
  // pointer must not be followed.
  return ChildHostBlock(target, index);
}

bool LensFlareObject::AddReflection(int set) { return AppendReflection(set) != nullptr; }

int LensFlareObject::CopyReflection(int targetSet, int set, int index) {
  ParamBlock* target = ReflectionSet(targetSet);
  if (!target || !HasReflection(set, index)) return -1;
  const int copyIndex = target->NumChildren();
  ParamBlock* copy = CloneAlone(*ReflectionSet(set)->GetChild(index));
  return AddNumberedChild(*target, copy, kReflectionDesc, copyIndex + 1) ? copyIndex : -1;
}

bool LensFlareObject::RemoveReflection(int set, int index) {
  return HasReflection(set, index) && ReflectionSet(set)->RemoveChild(index);
}

int LensFlareObject::CreateAutoReflections(int set, int a, int b, const ReflectionSpread& spread,
                                           float seed, AutoPosition position) {
  if (!HasReflection(set, a) || !HasReflection(set, b)) return -1;
  // Both sources are copied out before anything is appended. Only their values at time 0 count, so
  // their animation is not passed on.
  const ReflectionValues fromA = ReadValues(*GetReflectionBlock(FlareBlock::Reflection, set, a));
  const ReflectionValues fromB = ReadValues(*GetReflectionBlock(FlareBlock::Reflection, set, b));
  const bool alongSpread = position == AutoPosition::AlongSpread;
  const float start = alongSpread ? spread.start : fromA[kPosition].x;
  const float end = alongSpread ? spread.end : fromB[kPosition].x;

  // They run from the end back toward the start, and touch neither.
  norvik::FlareRandom random(seed);
  // With start 0, end 100 and a count of 4 the divisor is 5, and the positions are 80, 60, 40 and
  // 20. A count of 0 or less adds nothing, yet the set is still the answer.
  for (int i = 0; i < spread.count; ++i) {
    WriteGenerated(AppendReflection(set), RandomBlend(fromA, fromB, random),
                   end + (start - end) * (i + 1) / (spread.count + 1.f));
  }
  return set;
}

int LensFlareObject::SpreadReflectionCopies(int set, int index, const ReflectionSpread& spread) {
  if (!HasReflection(set, index)) return -1;
  const ReflectionValues source =
      ReadValues(*GetReflectionBlock(FlareBlock::Reflection, set, index));
  // One past the last set, fixed before the loop: the first append creates the set, and the later
  // ones find it there.
  const int target = NumReflectionSets();
  // Two at least, or the division by count - 1 would be by zero. From 10 to 40, four copies lie at
  // 10, 20, 30 and 40.
  const int count = std::max(spread.count, 2);
  for (int i = 0; i < count; ++i) {
    WriteGenerated(AppendReflection(target), source,
                   spread.start + (spread.end - spread.start) * i / (count - 1));
  }
  return target;
}

}  // namespace glintfx
