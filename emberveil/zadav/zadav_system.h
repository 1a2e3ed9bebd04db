// "Z-Adav", the explosion particle system: bursts that roll up into a mushroom.
#pragma once

#include <vector>

#include "emberveil/zadav/create_callback.h"
#include "emberveil/zadav/flakes.h"
#include "emberveil/zadav/simulation.h"
#include "emberveil/zadav/zadav_params.h"
#include "host/sdk/module.h"

namespace emberveil {

inline constexpr ClassInfo kZAdavClass{"Z-Adav", kGeomObjectSuperClass, {0x22bf14e2, 0x31a8497b}};

class ZAdavSystem;

// The rollup, as far as the particle system knows it. One serves every system.
class ZAdavEditor {
 public:
  virtual ~ZAdavEditor() = default;

  virtual void BeginEdit(ZAdavSystem& system) = 0;
  virtual void EndEdit(bool removeUI) = 0;
  // Shows the parameters again, when the system is the one shown.
  virtual void Remap(ZAdavSystem& system) = 0;
};

class ZAdavSystem : public SimpleParticle {
 public:
  ZAdavSystem();

  // Borrowed; null for none.
  static void SetEditor(ZAdavEditor* editor);

  norvik::ParameterBlock& Params() const { return *pblock_; }

  Class_ID ClassID() const override { return kZAdavClass.id; }
  std::string GetClassName() const override { return kZAdavClass.name; }
  void BeginEditParams(Interface& core, unsigned flags, Animatable* previous) override;
  void EndEditParams(Interface& core, unsigned flags, Animatable* next) override;
  int NumSubs() const override { return 1; }
  Animatable* SubAnim(int) const override { return pblock_; }
  std::string SubAnimName(int) const override { return "Parameter"; }
  // Calls may nest, as they do when a filter reads the particles in the middle of a sequence.
  int RenderBegin(TimeValue t, unsigned flags = 0) override;
  int RenderEnd(TimeValue t) override;

  int NumRefs() const override { return 1; }
  ReferenceTarget* GetReference(int i) const override { return i == 0 ? block_ : nullptr; }
  void SetReference(int i, ReferenceTarget* target) override;
  RefResult NotifyRefChanged(Interval changed, ReferenceTarget* sender, PartID& part,
                             RefMessage message) override;
  ReferenceTarget* Clone(RemapDir& remap) override;
  IOResult Load(ILoad& load) override;
  bool IsIntact() const override;

  void UpdateParticles(TimeValue t, INode& node) override;
  float ParticleSize(TimeValue t, int i) const override;
  TimeValue ParticleLife(TimeValue, int i) const override { return lives_[i]; }

  Mesh BuildEmitter(TimeValue t) override;
  bool EmitterVisible() override;
  MarkerType GetMarkerType() override;
  void InvalidateUI() override;
  Box3 GetWorldBoundBox(TimeValue t, INode& node, ViewExp& view) override;
  Mesh GetRenderMesh(TimeValue t, INode& node, const View& view) override;
  CreateMouseCallBack* GetCreateMouseCallBack() override { return &createCallBack_; }

 private:
  ZAdavDisplayType DisplayType() const;
  void SetRenderDepth(int depth);
  void Publish(const ZAdavFrame& frame);

  // Whatever a file put into the slot; once it is loaded and converted, a ParameterBlock.
  ReferenceTarget* block_ = nullptr;
  norvik::ParameterBlock* pblock_ = nullptr;
  int renderDepth_ = 0;
  ZAdavSimulation simulation_;
  std::vector<TimeValue> lives_;
  ZAdavDisplay display_{*this};
  ZAdavCreateCallBack createCallBack_{*this};
};

ClassDesc& GetZAdavDesc();

}  // namespace emberveil
