/*
 * Answers the host's questions about a particle light and draws its ranges in the viewport.
 * EvalLightState reads the parameters into a state and keeps a copy, from which the range, colour
 * and intensity getters then answer, so it has to run before them. Gizmos take a fresh state
 * instead, and find the particles through the light's parent node. Rendering is handed to a
 * descriptor of its own.
 */
#include "glintfx/lights/particle_light.h"

#include "common/marker.h"
#include "glintfx/lights/particle_light_desc.h"

namespace glintfx {
namespace {

// The order counts: MagicBlock() asks for child 1, the second entry here.
constexpr ParamBlockDesc kBlocks[] = {{"Globals", 11, kParticleLightRows},
                                      {"Particle Magic", 12, kLightMagicRows}};
constexpr ParamBlockDesc kTree{"", 10, {}, kBlocks};

constexpr Color kStartRangeColor{0.9f, 0.8f, 0.6f};
constexpr Color kEndRangeColor{0.45f, 0.4f, 0.3f};

// The values are thrown away. Each is read only because GetValue narrows the interval to the time
// over which that value holds. A missing block leaves the interval as it is.
void NarrowToBlock(IParamBlock* block, ParamRows rows, TimeValue t, Interval& valid) {
  if (!block) return;
  for (const ParamRow& row : rows) {
    Color color;
    float number = 0;
    if (row.type == ParamType::Color) {
      block->GetValue(row.id, t, color, valid);
    } else {
      block->GetValue(row.id, t, number, valid);
    }
  }
}

}  // namespace

ParticleLight::ParticleLight()
    : ShineLight(kParticleLightClass, kTree, ShineIds::Of<ParticleLightParam>()) {}

RefResult ParticleLight::EvalLightState(TimeValue t, Interval& valid, LightState& state) {
  NarrowToBlock(GlobalsBlock(), kParticleLightRows, t, valid);
  NarrowToBlock(MagicBlock(), kLightMagicRows, t, valid);
  // Both copies start equal; only the cached one then gets the swatch's colour back, so
  // GetRGBColor still tells it while the light is off.
  state = cached_ = StateAt(t);
  // The state's colour is black while the light is off.
  cached_.color = BlockReader(GlobalsBlock(), t).Color(ParticleLightParam::Color);
  return RefResult::Succeed;
}

std::unique_ptr<ObjLightDesc> ParticleLight::CreateLightDesc(INode& node) {
  return MakeShineDesc<ParticleLightRenderDesc>(node, *this);
}

float ParticleLight::GetAtten(TimeValue, AttenRange which) {
  if (which == AttenRange::Start) return cached_.attenStart;
  return which == AttenRange::End ? cached_.attenEnd : 0;
}

// The change lasts until the next EvalLightState, which overwrites the whole cached state.
void ParticleLight::SetAtten(TimeValue, AttenRange which, float range) {
  if (which == AttenRange::Start) cached_.attenStart = range;
  if (which == AttenRange::End) cached_.attenEnd = range;
}

// Empty unless the ranges are shown and the visible parent is a particle system. DrawGizmos relies
// on the same conditions, since it dereferences the result of ParticlesOf unchecked.
std::optional<float> ParticleLight::GizmoReach(TimeValue t, const INode& node) const {
  if (!ShowsRanges(t, node) || !GetParticleInterface(VisibleParentObject(t, node))) return {};
  return StateAt(t).attenEnd;
}

void ParticleLight::DrawGizmos(TimeValue t, INode& node, GraphicsWindow& gw) {
  const ParticleSys& particles = *ParticlesOf(t, node);
  const LightState state = StateAt(t);
  const auto drawRange = [&](float radius, Color color) {
    if (!node.IsFrozen()) gw.setColor(color);
    common::DrawGizmoCircles(gw, radius);
  };
  const std::size_t stride = DisplayStride(t);
  // The stride must be at least 1 or the loop would not end. With 3 it visits particles 0, 3 and
  // 6; a dead one among them is skipped, not replaced by its neighbour.
  for (std::size_t i = 0; i < particles.points.size(); i += stride) {
    if (!particles.Alive(static_cast<int>(i))) continue;
    gw.setTransform(TransMatrix(particles.points[i]));
    drawRange(state.attenStart, kStartRangeColor);
    drawRange(state.attenEnd, kEndRangeColor);
  }
}

// Brings the system to time t before handing out its particles. The pointer leads into the system
// itself, so it is not the caller's to delete, and a later Update may change what it shows.
const ParticleSys* ParticlesOf(TimeValue t, const INode& lightNode) {
  SimpleParticle* system = GetParticleInterface(VisibleParentObject(t, lightNode));
  if (!system) return nullptr;
  system->Update(t, *lightNode.GetParentNode());
  return &system->parts;
}

}  // namespace glintfx
