// The base of the four flare classes: a helper that carries all settings of one lens flare.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "glintfx/base/helper.h"
#include "glintfx/base/param_owner.h"
#include "glintfx/flare/model/flare_tree.h"

namespace glintfx {

// A bit of the rollup mask, and the id under which the flare serves that bit as an IParamArray.
enum class FlareRollup {
  Main = 0,
  Attenuation = 2,
  Fade,
  Blur,
  Particles,
  Atmospherics,
  Glow,
  OuterGlow,
  AnamorphicStreaks,
  RandomStreaks,
  InterferenceStreaks,
  CentralRing,
  StarFilter,
  LensReflections,
  Fractal,
  VolumeRadius,
};

// Further ids, after those of the channels.
inline constexpr int kSelectableId = 104;
inline constexpr int kPreviewId = 106;

// Where generated reflections lie on the flare's axis.
struct ReflectionSpread {
  int count = 0;
  float start = 0, end = 0;
};

enum class AutoPosition { BetweenSources, AlongSpread };

// Stars, sets and reflections count from 0. An index out of range changes nothing and answers
// null, nothing, false, a count of 0 or an index of -1.
class LensFlareObject : public TreeOwner<Helper> {
 public:
  // Blocks. One that was converted from the older layout gets its missing defaults on first use.
  using IParamArray::GetParamBlock;
  IParamBlock* GetParamBlock(FlareBlock block) const;
  // The same, and for FlareBlock::Object the flare itself.
  IParamArray* GetParamArray(FlareBlock block);
  // Serves Star and FirstSetReflection.
  IParamBlock* GetStarBlock(FlareBlock block, int index) const;
  // Serves Reflection.
  IParamBlock* GetReflectionBlock(FlareBlock block, int set, int index) const;

  BlockReader Read(FlareBlock block, TimeValue t) const { return {GetParamBlock(block), t}; }
  BlockReader ReadStar(int star, TimeValue t) const {
    return {GetStarBlock(FlareBlock::Star, star), t};
  }
  BlockReader ReadReflection(int set, int index, TimeValue t) const {
    return {GetReflectionBlock(FlareBlock::Reflection, set, index), t};
  }

  // Every block, every star and the reflections of the first set.
  virtual void ResetAllParams();

  // Stars. A new star or reflection has the preset of its index.
  int NumStars() const;
  bool AddStar();
  bool RemoveStar(int star);

  // Sets of reflections.
  int NumReflectionSets() const;
  std::optional<std::string> GetReflectionSetName(int set) const;
  bool SetReflectionSetName(int set, std::string_view name);
  int AddReflectionSet();
  int CopyReflectionSet(int set);
  bool RemoveReflectionSet(int set);
  void SetSetReflectionsOn(int set, bool on, TimeValue t);
  bool AnySetReflectionOn(int set, TimeValue t) const;

  // Reflections.
  int NumReflections() const;
  int NumReflectionsInSet(int set) const;
  // Its place when all sets are counted through.
  int GlobalReflectionIndex(int set, int index) const;
  std::optional<std::string> GetReflectionName(int set, int index) const;
  bool SetReflectionName(int set, int index, std::string_view name);
  // The set just after the last one is created first.
  bool AddReflection(int set);
  // Answers the copy's index in the target set.
  int CopyReflection(int targetSet, int set, int index);
  bool RemoveReflection(int set, int index);
  // Appends random blends of reflections a and b to their set, and answers that set.
  int CreateAutoReflections(int set, int a, int b, const ReflectionSpread& spread, float seed,
                            AutoPosition position);
  // Makes a new set of at least two copies, the first at start and the last at end.
  int SpreadReflectionCopies(int set, int index, const ReflectionSpread& spread);

  // A range is drawn while it is shown, or while it is in use and the flare is being edited.
  struct RangeDisplay {
    bool showAttenuation = false, useAttenuation = false;
    bool showRadius = false, useRadius = false;
  };
  const RangeDisplay& Ranges() const { return ranges_; }
  void SetShowAttenuation(bool on, bool notify) { SetRange(ranges_.showAttenuation, on, notify); }
  void SetUseAttenuation(bool on, bool notify) { SetRange(ranges_.useAttenuation, on, notify); }
  void SetShowRadius(bool on, bool notify) { SetRange(ranges_.showRadius, on, notify); }
  void SetUseRadius(bool on, bool notify) { SetRange(ranges_.useRadius, on, notify); }

  bool IsRollupOpen(FlareRollup rollup) const { return (rollupMask_ >> Index(rollup)) & 1; }
  void RefreshRollups() { EditorOf(*this).RefreshControls(*this); }

  using Helper::GetValue;
  using Helper::SetValue;
  bool SetValue(int id, TimeValue t, int value) override;
  bool GetValue(int id, TimeValue t, int& value, Interval& valid) override;

  void BeginEditParams(Interface& core, unsigned flags, Animatable* previous) override;
  void EndEditParams(Interface& core, unsigned flags, Animatable* next) override;
  int Display(TimeValue t, INode& node, ViewExp& view) override;
  Box3 GetWorldBoundBox(TimeValue t, INode& node, ViewExp& view) override;
  Box3 GetLocalBoundBox(TimeValue t, INode& node, ViewExp& view) override;
  IOResult Save(ISave& save) override;
  IOResult Load(ILoad& load) final;
  bool IsIntact() const override;

 protected:
  LensFlareObject(const ClassInfo& info, Placement placement);

  // Reads the open chunk if it is one of those that the classes do not share.
  virtual IOResult LoadChunk(ILoad& load, ChunkID id);

 private:
  ParamBlock* List(FlareChild list) const;
  ParamBlock* ReflectionSet(int set) const;
  bool HasReflection(int set, int i) const { return i >= 0 && i < NumReflectionsInSet(set); }
  int NumReflectionsBefore(int set) const;
  int AppendSet(ParamBlock* set);
  // Null when it could not be added.
  IParamBlock* AppendReflection(int set);
  void SupplyMissingDefaults() const;
  void SetRange(bool& flag, bool on, bool notify);
  Box3 RangeBox(TimeValue t, const Matrix3& transform) const;

  RangeDisplay ranges_;
  std::uint32_t rollupMask_ = 1 << Index(FlareRollup::Main);
};

}  // namespace glintfx
