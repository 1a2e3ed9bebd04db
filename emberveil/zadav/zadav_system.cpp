/*
 * Ties the particle simulation to the host's particle object: parameters go in through one block,
 * and positions, velocities, ages and lives come out in arrays that the sizes, bounds and render
 * mesh are built from. UpdateParticles fetches the frame at or before the time asked for, and
 * Publish copies it slot by slot. A new block or a switch between viewport and rendering clears
 * valid_, which makes the next update forget the simulated past. The methods that read parameters
 * use pblock_ without a test, so a ParameterBlock must be in place before they run.
 */
#include "emberveil/zadav/zadav_system.h"

#include <new>

#include "common/life_fade.h"
#include "emberveil/registry_values.h"
#include "emberveil/zadav/meshes.h"
#include "host/sdk/interface.h"
#include "norvik/params/block_conversion.h"

namespace emberveil {
namespace {

constexpr int kBlockPid = 0;

ZAdavEditor* editor = nullptr;

class ZAdavDesc : public ClassDescOf<ZAdavSystem> {
 public:
  ZAdavDesc() : ClassDescOf(kZAdavClass) {}
  std::string Category() const override { return ReadParticleCategory(); }
};

}  // namespace

ClassDesc& GetZAdavDesc() {
  static ZAdavDesc desc;
  return desc;
}

void ZAdavSystem::SetEditor(ZAdavEditor* newEditor) { editor = newEditor; }

void ZAdavSystem::BeginEditParams(Interface& core, unsigned flags, Animatable* previous) {
  SimpleParticle::BeginEditParams(core, flags, previous);
  // A net server gets no rollup, though the base class is still told of the edit.
  if (!core.IsNetServer() && editor) editor->BeginEdit(*this);
}

void ZAdavSystem::EndEditParams(Interface& core, unsigned flags, Animatable* next) {
  SimpleParticle::EndEditParams(core, flags, next);
  if (editor) editor->EndEdit((flags & kEndEditRemoveUI) != 0);
}

void ZAdavSystem::InvalidateUI() {
  if (editor) editor->Remap(*this);
}

ZAdavSystem::ZAdavSystem() {
  MakeRefByID(0, norvik::CreateParameterBlock(kBlockPid, kZAdavRows, kZAdavBlockVersion));
}

// pblock_ becomes null when the target is null or of another type, while block_ keeps whatever
// came. Particles worked out from the former block no longer count, hence valid_.
void ZAdavSystem::SetReference(int i, ReferenceTarget* target) {
  if (i != 0) return;
  block_ = target;
  pblock_ = dynamic_cast<norvik::ParameterBlock*>(target);
  valid_ = false;
}

RefResult ZAdavSystem::NotifyRefChanged(Interval changed, ReferenceTarget* sender, PartID& part,
                                        RefMessage message) {
  SimpleParticle::NotifyRefChanged(changed, sender, part, message);
  if (message != norvik::kRefBlockConverted) return RefResult::Succeed;
  // With this message, part carries the address of a block rather than part flags, so the cast
  // holds only after the test above.
  reinterpret_cast<norvik::ParameterBlock*>(part)->SetDefaults(kZAdavRows);
  return RefResult::Stop;
}

ReferenceTarget* ZAdavSystem::Clone(RemapDir& remap) {
  // The constructor gives the clone a block of its own, which the copy of this system's block then
  // replaces. Only parameters carry over: the simulation and the render depth start afresh.
  auto clone = std::make_unique<ZAdavSystem>();
  clone->ReplaceReference(0, remap.CloneRef(pblock_));
  return clone.release();
}

IOResult ZAdavSystem::Load(ILoad& load) {
  // The empty span means that no older layouts are listed for conversion.
  load.RegisterPostLoadCallback(std::make_unique<norvik::ParameterBlockPLCB>(
      std::span<const norvik::ParamBlockVersion>(), kBlockPid, kZAdavRows, kZAdavBlockVersion, this,
      0));
  return IOResult::Ok;
}

bool ZAdavSystem::IsIntact() const { return pblock_ && pblock_->HasLayout(kZAdavRows); }

int ZAdavSystem::RenderBegin(TimeValue, unsigned) {
  SetRenderDepth(renderDepth_ + 1);
  return 1;
}

int ZAdavSystem::RenderEnd(TimeValue) {
  // Held at 0, since an end without a begin would otherwise leave -1, and the next begin would
  // only reach 0 and not count as rendering.
  SetRenderDepth(std::max(renderDepth_ - 1, 0));
  return 1;
}

void ZAdavSystem::SetRenderDepth(int depth) {
  renderDepth_ = depth;
  // Only the outermost pair gets past this: depths 1, 2, 1, 0 flip the flag at the first and the
  // last. A flip needs new particles, because counts and rates have separate viewport and render
  // values.
  if (TestFlag(kFlagRendering) == (depth > 0)) return;
  SetFlag(kFlagRendering, depth > 0);
  valid_ = false;
  NotifyChanged();
}

void ZAdavSystem::UpdateParticles(TimeValue t, INode& node) {
  if (!valid_) simulation_.Reset();
  const ZAdavWorld world{*pblock_, node, TestFlag(kFlagRendering), fields_, collisionObjects_};
  // Read apart from the simulation, which never uses the size, and at the exact time rather than
  // at the frame's start.
  parts.size = pblock_->Read<float>(ZAdavParam::Size, t);
  try {
    const ZAdavFrame& frame = simulation_.At(world, FrameStart(t));
    const TimeValue between = t - frame.time;
    // With frames of 160 ticks, t = 400 gives the frame at 320 and coasts 80 ticks on. Viewports
    // show the frame's start instead. FrameStart clamps extreme times, so the difference can also
    // be negative or longer than a frame; such times get the plain frame.
    if (world.rendering && between > 0 && between < GetTicksPerFrame()) {
      // A copy, so that later frames come out as if this time had never been asked for.
      ZAdavFrame moment = frame;
      moment.Coast(world, between);
      Publish(moment);
    } else {
      Publish(frame);
    }
  } catch (const std::bad_alloc&) {
    // Shows no particles rather than half-filled arrays. The time still counts as worked out
    // below.
    parts.SetCount(0);
  }
  time_ = t;
  valid_ = true;
}

void ZAdavSystem::Publish(const ZAdavFrame& frame) {
  // Dead slots are copied too, with their age of -1, so that an index here stays the simulation's
  // slot number.
  parts.SetCount(static_cast<int>(frame.slots.size()));
  lives_.resize(frame.slots.size());
  for (int i = 0; i < parts.Count(); ++i) {
    const auto& [particle, age] = frame.slots[i];
    parts.points[i] = particle.position;
    parts.vels[i] = particle.velocity;
    parts.ages[i] = age;
    lives_[i] = particle.life;
  }
}

float ZAdavSystem::ParticleSize(TimeValue, int i) const {
  // A particle can be born with a life of 0, so the life passed on is at least 1.
  return common::ParticleLifeFade(static_cast<float>(parts.ages[i]),
                                  static_cast<float>(std::max(lives_[i], 1)), parts.size);
}

Mesh ZAdavSystem::BuildEmitter(TimeValue t) {
  return EmitterMesh(pblock_->Read<float>(ZAdavParam::EmitterWidth, t),
                     pblock_->Read<float>(ZAdavParam::EmitterHeight, t));
}

bool ZAdavSystem::EmitterVisible() { return !pblock_->Read<int>(ZAdavParam::HideEmitter); }

ZAdavDisplayType ZAdavSystem::DisplayType() const {
  return static_cast<ZAdavDisplayType>(pblock_->Read<int>(ZAdavParam::DisplayType));
}

MarkerType ZAdavSystem::GetMarkerType() {
  const ZAdavDisplayType type = DisplayType();
  // Asking for the marker type also switches the flake drawing on or off. Flakes and Dots give
  // points, Ticks gives plus signs.
  parts.customDraw = type == ZAdavDisplayType::Flakes ? &display_ : nullptr;
  return parts.customDraw || type == ZAdavDisplayType::Dots ? MarkerType::Point
                                                            : MarkerType::PlusSign;
}

Box3 ZAdavSystem::GetWorldBoundBox(TimeValue t, INode& node, ViewExp& view) {
  Box3 box = SimpleParticle::GetWorldBoundBox(t, node, view);
  if (DisplayType() != ZAdavDisplayType::Flakes) return box;
  for (int i = 0; i < parts.Count(); ++i) {
    if (!parts.Alive(i)) continue;
    Box3 flake{parts.points[i], parts.points[i]};
    // The base class's box is widened by each live flake's size around its centre.
    flake.EnlargeBy(std::abs(ParticleSize(t, i)));
    box += flake;
  }
  return box;
}

Mesh ZAdavSystem::GetRenderMesh(TimeValue t, INode& node, const View& view) {
  Update(t, node);
  // Written this way round so that a NaN size gives an empty mesh as well.
  if (!(parts.size > 0)) return {};
  std::vector<ParticleShape> shapes;
  for (int i = 0; i < parts.Count(); ++i) {
    // The slot number goes along because skipping the dead makes a shape's place in the list
    // differ from it.
    if (parts.Alive(i)) shapes.push_back({parts.points[i], ParticleSize(t, i), i});
  }
  return ParticleMesh(shapes,
                      static_cast<ZAdavRenderType>(pblock_->Read<int>(ZAdavParam::RenderType, t)),
                      Inverse(view.worldToView).GetTrans(), Inverse(node.GetObjTMAfterWSM(t)));
}

}  // namespace emberveil
