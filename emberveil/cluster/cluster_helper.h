// The helper that, as the child of a particle system, has each particle drawn as a shaded sphere.
// Its block holds every setting, and it keeps the scene's two atmospherics in step with them.
#pragma once

#include <vector>

#include "emberveil/class_ids.h"
#include "emberveil/cluster/cluster_params.h"
#include "host/sdk/node.h"
#include "norvik/params/parameter_block.h"

namespace emberveil {

class ClusterHelper;

// The rollups, as far as a helper knows them. One editor serves all helpers.
class ClusterEditor {
 public:
  virtual ~ClusterEditor() = default;

  virtual void BeginEdit(ClusterHelper& helper, Interface& core) = 0;
  virtual void EndEdit(ClusterHelper& helper, bool removeUI) = 0;
  // These two come from every helper, also from one that is not being edited.
  virtual void ParameterChanged(ClusterHelper& helper, int pid) = 0;
  virtual void BlockReplaced(ClusterHelper& helper) = 0;
};

class ClusterHelper : public HelperObject {
 public:
  ClusterHelper();

  // Borrowed; null for none.
  static void SetEditor(ClusterEditor* editor);

  // Null only for a helper whose file had none.
  norvik::ParameterBlock* GetPBlock() const {
    return dynamic_cast<norvik::ParameterBlock*>(block_);
  }
  // Takes the block in place of its own. A failure leaves it to the caller.
  bool ReplaceBlock(norvik::ParameterBlock& block);
  void ResetParams();

  // The G-buffer channels that the cluster filter needs to draw this helper's particles.
  unsigned ChannelsNeeded() const;
  // Gives the scene each of the two atmospherics exactly when some helper is used with it.
  void SyncSceneEffects(TimeValue t) const;

  Class_ID ClassID() const override { return kClusterHelperClass.id; }
  std::string GetClassName() const override { return kClusterHelperClass.name; }
  void BeginEditParams(Interface& core, unsigned flags, Animatable* previous) override;
  void EndEditParams(Interface& core, unsigned flags, Animatable* next) override;
  int NumSubs() const override { return 1; }
  Animatable* SubAnim(int) const override { return block_; }
  std::string SubAnimName(int) const override { return "ParameterBlock"; }
  int RenderBegin(TimeValue t, unsigned flags) override;
  int RenderEnd(TimeValue t) override;

  IOResult Load(ILoad& load) override;
  bool IsIntact() const override { return GetPBlock() != nullptr; }
  int NumRefs() const override { return 1; }
  ReferenceTarget* GetReference(int i) const override { return i == kBlockSlot ? block_ : nullptr; }
  void SetReference(int i, ReferenceTarget* target) override;
  RefResult NotifyRefChanged(Interval changed, ReferenceTarget* sender, PartID& part,
                             RefMessage message) override;
  ReferenceTarget* Clone(RemapDir& remap) override;

  bool NormalAlignVector(TimeValue, Point3& point, Point3& normal) override;
  int Display(TimeValue t, INode& node, ViewExp& view) override;
  bool HitTest(TimeValue t, INode& node, const HitRegion& region, ViewExp& view) override;
  void Snap(TimeValue t, INode& node, SnapInfo& snap, IPoint2 cursor, ViewExp& view) override;
  Box3 GetWorldBoundBox(TimeValue t, INode& node, ViewExp& view) override;
  Box3 GetLocalBoundBox(TimeValue t, INode& node, ViewExp& view) override;

 private:
  static constexpr int kBlockSlot = 0;

  bool IsOn(ClusterParam id, TimeValue t) const;
  void ParameterChanged(int pid);
  void KeepRangesOrdered(ClusterParam changed);
  void PostLoadFixup(ILoad& load);
  Box3 BoundBox(TimeValue t, INode& node, ViewExp& view, Box3 box, const Matrix3& transform) const;

  // A ParameterBlock, except between the loading of an older kind of block and its conversion.
  ReferenceTarget* block_ = nullptr;
};

struct HelperNode {
  INode* node;
  ClusterHelper* helper;
};

// Every node of the scene that holds a cluster helper, depth first.
std::vector<HelperNode> FindClusterHelpers();

}  // namespace emberveil
