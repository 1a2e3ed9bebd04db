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

class ZAdavSystem : public SimpleParticle {
 public:
  ZAdavSystem();

  norvik::ParameterBlock& Params() const { return *pblock_; }

  Class_ID ClassID() const override { return kZAdavClass.id; }
  std::string GetClassName() const override { return kZAdavClass.name; }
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
