// A tree of parameters. Each child has a name and is either a further ParamBlock or the one host
// block that holds this container's own parameters. Child i is reference i and sub-anim i.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/sdk/module.h"
#include "host/sdk/param_block.h"
#include "norvik/api.h"
#include "norvik/params/dimensions.h"

namespace norvik {

inline constexpr Class_ID kParamBlockClassID{0x5671719b, 0x064d1458};
inline constexpr ClassInfo kParamBlockClass{"ParamBlock", kRefTargetSuperClass, kParamBlockClassID,
                                            "Default", false};

class NORVIK_API ParamBlock : public ReferenceTarget {
 public:
  static constexpr int kCurrentVersion = 3;
  // In bytes. A longer name is cut, since a file has no room for it.
  static constexpr std::size_t kMaxNameLength = 63;

  // Called by Load for a block that was stored with another version, when its names and counts
  // are read but its children are still placeholders.
  using ConversionHook = void (*)(ParamBlock& block, ILoad& load);

  // What the host block cannot say about one of its parameters.
  struct ParamLabel {
    std::string name;
    Dim dim = Dim::Default;
  };

  explicit ParamBlock(ConversionHook convert = nullptr) : convert_(convert) {}

  int kind = 0;
  int version = kCurrentVersion;
  // Set by Load after the hook ran; the owner clears it when it has supplied what was missing.
  bool fresh = false;

  // An index out of range answers null, no name or false.
  int NumChildren() const { return static_cast<int>(children_.size()); }
  // Null also for the host block.
  ParamBlock* GetChild(int i) const { return dynamic_cast<ParamBlock*>(GetReference(i)); }
  std::string GetChildName(int i) const { return HasChild(i) ? children_[i].name : ""; }
  // False for a child that is null, of a foreign class or an ancestor; it stays the caller's then.
  bool AddChild(ReferenceTarget* child, std::string_view name);
  // The host block cannot be removed.
  bool RemoveChild(int i);
  bool RenameChild(int i, std::string_view name);

  // -1 and null for a container without parameters of its own.
  int HostIndex() const { return hostIndex_; }
  IParamBlock* GetHostBlock() const { return dynamic_cast<IParamBlock*>(GetReference(hostIndex_)); }
  // Appends the host block under the name "Parameter".
  void AddHostBlock(IParamBlock* block, std::vector<ParamLabel> labels);
  // In the order of the host block's parameters.
  const std::vector<ParamLabel>& ParamLabels() const { return labels_; }
  // For a conversion that is about to exchange the host block.
  void RelabelHostBlock(std::vector<ParamLabel> labels);

  Class_ID ClassID() const override { return kParamBlockClassID; }
  int NumSubs() const override { return NumChildren(); }
  Animatable* SubAnim(int i) const override { return GetReference(i); }
  std::string SubAnimName(int i) const override { return GetChildName(i); }
  ParamDimension* GetParamDimension(int) const override { return defaultDim; }
  int NumRefs() const override { return NumChildren(); }
  ReferenceTarget* GetReference(int i) const override;
  void SetReference(int i, ReferenceTarget* target) override;
  RefResult NotifyRefChanged(Interval changed, ReferenceTarget* sender, PartID& part,
                             RefMessage message) override;
  ReferenceTarget* Clone(RemapDir& remap) override;
  IOResult Save(ISave& save) override;
  IOResult Load(ILoad& load) override;
  bool IsIntact() const override;

 private:
  struct Child {
    ReferenceTarget* target = nullptr;
    std::string name;
  };

  bool HasChild(int i) const { return i >= 0 && i < NumChildren(); }
  const ParamLabel* LabelFor(const ReferenceTarget* sender, int param) const;
  void NotifyStructureChanged() { NotifyDependents(kForever, 0, kRefSubAnimStructureChanged); }
  IOResult LoadChunk(ILoad& load, ChunkID id);

  ConversionHook convert_;
  std::vector<Child> children_;
  int hostIndex_ = -1;
  std::vector<ParamLabel> labels_;
};

// Its blocks convert nothing.
NORVIK_API ClassDesc* GetOldParameterBlockClassDesc();

}  // namespace norvik
