// The flare's construction, blocks, settings, display and stored form. Its lists of stars and
// reflections are in flare_lists.cpp.
#include "glintfx/flare/model/flare_object.h"

#include "common/marker.h"
#include "glintfx/flare/model/presets.h"

namespace glintfx {
namespace {

constexpr int kInitialStars = 8;
constexpr int kInitialReflections = 16;

// Files hold this number, so with another one the saved mask of an existing scene would no longer
// be found.
constexpr ChunkID kRollupMaskChunk = 1019;

constexpr Color kAttenuationStartColor{0.9f, 0.8f, 0.6f};
constexpr Color kAttenuationEndColor{0.45f, 0.4f, 0.3f};
constexpr Color kVolumeRadiusColor{0.5f, 0.1f, 0.1f};

// The enum leaves out 1, so that id is no rollup and goes on to Helper.
bool IsRollupId(int id) {
  return id == Index(FlareRollup::Main) ||
         (id >= Index(FlareRollup::Attenuation) && id <= Index(FlareRollup::VolumeRadius));
}

IParamBlock* HostBlockForUse(ParamBlock* container, ParamRows rows) {
  if (!container) return nullptr;
  if (container->fresh) {
    const SuspendHold unrecorded;
    // The mark is cleared before the write, so a request for the same block during the write does
    // not start it again.
    container->fresh = false;
    WriteDefaults(container->GetHostBlock(), rows, Defaults::FirstUse);
  }
  return container->GetHostBlock();
}

bool ChildrenConform(const ParamBlock* list, int first, const ParamBlockDesc& desc) {
  // A missing list fails, while an empty one passes.
  if (!list) return false;
  for (int i = first; i < list->NumChildren(); ++i) {
    if (!Conforms(list->GetChild(i), desc)) return false;
  }
  return true;
}

struct RangeSphere {
  float radius;
  Color color;
};

// Display and RangeBox both ask here, so the box covers the same ranges that are drawn.
// Attenuation gives two spheres and the radius one, and a range that is both shown and in use
// comes once.
std::vector<RangeSphere> ShownRanges(const LensFlareObject& flare, TimeValue t) {
  const BlockReader globals = flare.Read(FlareBlock::Globals, t);
  const LensFlareObject::RangeDisplay& ranges = flare.Ranges();
  std::vector<RangeSphere> shown;
  if (ranges.showAttenuation || ranges.useAttenuation) {
    shown.push_back({globals.Float(GlobalsParam::AttenuationStart), kAttenuationStartColor});
    shown.push_back({globals.Float(GlobalsParam::AttenuationEnd), kAttenuationEndColor});
  }
  if (ranges.showRadius || ranges.useRadius) {
    shown.push_back({globals.Float(GlobalsParam::Radius), kVolumeRadiusColor});
  }
  return shown;
}

}  // namespace

LensFlareObject::LensFlareObject(const ClassInfo& info, Placement placement)
    : TreeOwner(info, kFlareDesc, ParamBlock::kCurrentVersion, placement) {
  for (int i = 0; i < kInitialStars; ++i) AddStar();
  // The first round finds no set and creates set 0; the other 15 fill it.
  for (int i = 0; i < kInitialReflections; ++i) AddReflection(0);
}

IParamBlock* LensFlareObject::GetParamBlock(FlareBlock block) const {
  // Numbers without a container of their own, such as Star, come out null. Though the method is
  // const, it may write defaults into a converted block.
  return HostBlockForUse(FindBlock(Params(), block), DescOf(block).rows);
}

IParamArray* LensFlareObject::GetParamArray(FlareBlock block) {
  if (block == FlareBlock::Object) return this;
  return GetParamBlock(block);
}

IParamBlock* LensFlareObject::GetStarBlock(FlareBlock block, int index) const {
  if (block == FlareBlock::FirstSetReflection) {
    return GetReflectionBlock(FlareBlock::Reflection, 0, index);
  }
  if (block != FlareBlock::Star || index < 0 || index >= NumStars()) return nullptr;
  return HostBlockForUse(List(FlareChild::StarList)->GetChild(kFirstListItem + index), kStarRows);
}

IParamBlock* LensFlareObject::GetReflectionBlock(FlareBlock block, int set, int index) const {
  return block == FlareBlock::Reflection ? ChildHostBlock(ReflectionSet(set), index) : nullptr;
}

void LensFlareObject::ResetAllParams() {
  WriteDefaults(*Params(), kFlareDesc);
  // The preset goes by the present place in the list: after star 0 is removed, the former star 1
  // gets preset 0.
  for (int i = 0; i < NumStars(); ++i) ApplyStarPreset(GetStarBlock(FlareBlock::Star, i), i);
  for (int i = 0; i < NumReflectionsInSet(0); ++i) {
    ApplyReflectionPreset(GetReflectionBlock(FlareBlock::Reflection, 0, i), i);
  }
}

void LensFlareObject::SupplyMissingDefaults() const {
  // Called for what it writes, so the results are dropped. The range takes in Star and Reflection,
  // which answer null and do no harm; the stars follow on their own.
  for (int i = 0; i <= Index(FlareBlock::Fractal); ++i) GetParamBlock(static_cast<FlareBlock>(i));
  for (int i = 0; i < NumStars(); ++i) GetStarBlock(FlareBlock::Star, i);
}

bool LensFlareObject::SetValue(int id, TimeValue t, int value) {
  if (id == kPreviewId) {
    // The preview belongs to the editor and not to the flare, so this returns without reporting a
    // changed setting.
    EditorOf(*this).ShowPreview(*this, value == 1);
    return true;
  }
  if (IsRollupId(id)) {
    // With a mask of 1, opening id 7 gives 1 | 128 = 129, and closing it gives 1 again. Values
    // other than 1 close.
    rollupMask_ = value == 1 ? rollupMask_ | 1u << id : rollupMask_ & ~(1u << id);
  } else if (id == kSelectableId) {
    selectable = value;
  } else {
    return Helper::SetValue(id, t, value);
  }
  EditorOf(*this).SettingChanged(*this, id);
  return true;
}

bool LensFlareObject::GetValue(int id, TimeValue t, int& value, Interval& valid) {
  if (IsRollupId(id)) {
    value = IsRollupOpen(static_cast<FlareRollup>(id));
  } else if (id == kSelectableId) {
    value = selectable;
  } else if (id == kPreviewId) {
    value = EditorOf(*this).IsPreviewOpen();
  } else {
    return Helper::GetValue(id, t, value, valid);
  }
  return true;
}

void LensFlareObject::BeginEditParams(Interface& core, unsigned flags, Animatable* previous) {
  const BlockReader globals = Read(FlareBlock::Globals, core.GetTime());
  // The use flags are filled before the base starts editing and cleared after it has ended, so
  // they cover the whole of it. The show flags are left alone and outlast the editing.
  ranges_.useAttenuation = globals.Bool(GlobalsParam::AttenuationOn);
  ranges_.useRadius = globals.Bool(GlobalsParam::RadiusOn);
  TreeOwner::BeginEditParams(core, flags, previous);
}

void LensFlareObject::EndEditParams(Interface& core, unsigned flags, Animatable* next) {
  TreeOwner::EndEditParams(core, flags, next);
  ranges_.useAttenuation = ranges_.useRadius = false;
}

void LensFlareObject::SetRange(bool& flag, bool on, bool notify) {
  // The flag is a member of ranges_ and is set first, so that dependents that respond to the
  // message find the new state.
  flag = on;
  if (notify) NotifyDependents(kForever, kPartGeom | kPartTopo, kRefChange);
}

int LensFlareObject::Display(TimeValue t, INode& node, ViewExp& view) {
  if (IsAutomatic()) return 0;
  Helper::Display(t, node, view);
  for (const RangeSphere& range : ShownRanges(*this, t)) {
    if (!node.Selected()) view.getGW().setColor(range.color);
    common::DrawGizmoCircles(view.getGW(), range.radius);
  }
  return 0;
}

Box3 LensFlareObject::RangeBox(TimeValue t, const Matrix3& transform) const {
  Box3 box = common::kLocalMarkerBox * transform;
  for (const RangeSphere& range : ShownRanges(*this, t)) {
    box += common::GizmoCirclesBox(range.radius, transform);
  }
  return box;
}

Box3 LensFlareObject::GetWorldBoundBox(TimeValue t, INode& node, ViewExp&) {
  return RangeBox(t, node.GetObjectTM(t));
}

Box3 LensFlareObject::GetLocalBoundBox(TimeValue t, INode&, ViewExp&) { return RangeBox(t, {}); }

IOResult LensFlareObject::Save(ISave& save) {
  // The ranges_ flags are not written, so which ranges are shown does not outlast the session.
  save.WriteChunk(kSelectableChunk, selectable);
  save.WriteChunk(kRollupMaskChunk, rollupMask_);
  return IOResult::Ok;
}

IOResult LensFlareObject::Load(ILoad& load) {
  // Neither a file nor a clone keeps the mark of a converted block, so one that is not used before
  // the next save would never get its defaults.
  load.AfterLoad([flare = Weak<LensFlareObject>(this)](ILoad&) {
    if (flare) flare->SupplyMissingDefaults();
  });
  return load.ForEachChunk([&](ChunkID id) {
    return id == kSelectableChunk ? load.ReadValues(selectable) : LoadChunk(load, id);
  });
}

IOResult LensFlareObject::LoadChunk(ILoad& load, ChunkID id) {
  // An unknown chunk answers Ok and is passed over. An override has to call this for ids it does
  // not know, or the mask is lost.
  return id == kRollupMaskChunk ? load.ReadValues(rollupMask_) : IOResult::Ok;
}

bool LensFlareObject::IsIntact() const {
  if (!TreeOwner::IsIntact()) return false;
  for (int set = 0; set < NumReflectionSets(); ++set) {
    // A set has no globals in front, so its check starts at child 0, while that of the star list
    // starts after them.
    if (!ChildrenConform(ReflectionSet(set), 0, kReflectionDesc)) return false;
  }
  return ChildrenConform(List(FlareChild::StarList), kFirstListItem, kStarDesc);
}

}  // namespace glintfx
