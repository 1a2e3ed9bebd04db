/*
 * Connects the object light's parameters to the samples on its parent's surface. SampleEmitter is
 * the way to those samples, both for the viewport, through DrawGizmos, and for rendering, through
 * the descriptor that CreateLightDesc makes. It yields nothing unless EmitterOf accepts the
 * parent, and the light then has no gizmos. GizmoReach tests the same switches as DrawGizmos, so a
 * change to one belongs in both.
 */
#include "glintfx/lights/obj_light.h"

#include "glintfx/lights/obj_light_desc.h"

namespace glintfx {
namespace {

// The order counts: ShadowsBlock asks for child 1, so Shadows must stay second.
constexpr ParamBlockDesc kBlocks[] = {{"Globals", 1, kObjLightRows}, {"Shadows", 2, kShadowRows}};
constexpr ParamBlockDesc kTree{"", 0, {}, kBlocks};

constexpr Color kIterationColor{0.4f, 1, 0};
constexpr Color kLightColor{1, 0, 0};
// The stretches of a sample's beam.
constexpr Color kSmoothedColor{1, 0.9f, 1};
constexpr Color kFullColor{1, 0.9f, 0};
constexpr Color kSmoothedFadingColor{1, 0.4f, 1};
constexpr Color kFadingColor{1, 0.4f, 0};
constexpr Color kSmoothedDarkColor{0, 0.9f, 1};

struct Stretch {
  float end;
  Color color;
};

// Cuts a beam into three stretches that join end to end. With smooth 10, start 40 and end 80 they
// are 0 to 10 smoothed, 10 to 40 full and 40 to 80 fading. The ends rise in order as long as start
// is not past end.
std::array<Stretch, 3> BeamStretches(float smooth, float start, float end) {
  if (smooth < start) return {{{smooth, kSmoothedColor}, {start, kFullColor}, {end, kFadingColor}}};
  if (smooth < end) {
    return {{{start, kSmoothedColor}, {smooth, kSmoothedFadingColor}, {end, kFadingColor}}};
  }
  return {{{start, kSmoothedColor}, {end, kSmoothedFadingColor}, {smooth, kSmoothedDarkColor}}};
}

void DrawBeams(GraphicsWindow& gw, std::span<const ObjLightSample> lights, std::size_t stride,
               const std::array<Stretch, 3>& stretches) {
  float from = 0;
  for (const auto& [to, color] : stretches) {
    gw.setColor(color);
    for (std::size_t i = 0; i < lights.size(); i += stride) {
      const Point3 line[] = {lights[i].position + lights[i].normal * from,
                             lights[i].position + lights[i].normal * to};
      gw.polyline(line, /*closed=*/false);
    }
    from = to;
  }
}

template <class Sample>
void DrawPoints(GraphicsWindow& gw, const std::vector<Sample>& samples, std::size_t stride,
                Color color) {
  gw.setColor(color);
  for (std::size_t i = 0; i < samples.size(); i += stride) {
    gw.marker(samples[i].position, MarkerType::Point);
  }
}

GeomObject* EmitterOf(TimeValue t, const INode& lightNode) {
  auto* object = dynamic_cast<GeomObject*>(VisibleParentObject(t, lightNode));
  return object && object->IsRenderable() ? object : nullptr;
}

}  // namespace

ObjLight::ObjLight() : ShineLight(kObjLightClass, kTree, ShineIds::Of<ObjLightParam>()) {}

RefResult ObjLight::EvalLightState(TimeValue t, Interval&, LightState& state) {
  state = StateAt(t);
  return RefResult::Succeed;
}

std::unique_ptr<ObjLightDesc> ObjLight::CreateLightDesc(INode& node) {
  return MakeShineDesc<ObjLightRenderDesc>(node, *this);
}

std::optional<float> ObjLight::GizmoReach(TimeValue t, const INode& node) const {
  using enum ObjLightParam;
  if (!EmitterOf(t, node)) return {};
  const BlockReader globals(GlobalsBlock(), t);
  // Past the end range the beam is still drawn up to the smoothing distance, so the farther of the
  // two counts.
  if (ShowsRanges(t, node)) return std::max(globals.Float(EndRange), globals.Float(SmoothDistance));
  // Points lie on the surface itself and add no reach, whereas an empty result means that nothing
  // is drawn.
  if (node.Selected() && (globals.Bool(ShowLights) || globals.Bool(ShowIteration))) return 0.f;
  return {};
}

void ObjLight::DrawGizmos(TimeValue t, INode& node, GraphicsWindow& gw) {
  using enum ObjLightParam;
  const BlockReader globals(GlobalsBlock(), t);
  SamplingSettings settings = SamplingSettings::Read(globals);
  // Changes only this copy; a render reads its own settings, with the test as the user set it.
  settings.intersectionTest = false;
  const std::optional<SurfaceSamples> samples = SampleEmitter(t, node, settings);
  if (!samples) return;

  const std::size_t stride = DisplayStride(t);
  if (node.Selected() && globals.Bool(ShowIteration)) {
    DrawPoints(gw, samples->iterations, stride, kIterationColor);
  }
  // The beams start at the light samples, so the plain points are drawn only without them.
  if (ShowsRanges(t, node)) {
    DrawBeams(gw, samples->lights, stride,
              BeamStretches(globals.Float(SmoothDistance), globals.Float(StartRange),
                            globals.Float(EndRange)));
  } else if (globals.Bool(ShowLights)) {
    DrawPoints(gw, samples->lights, stride, kLightColor);
  }
}

std::optional<SurfaceSamples> SampleEmitter(TimeValue t, const INode& lightNode,
                                            const SamplingSettings& settings) {
  GeomObject* object = EmitterOf(t, lightNode);
  if (!object) return {};
  INode& parent = *lightNode.GetParentNode();
  return SampleSurface(object->GetRenderMesh(t, parent, View{}), parent.GetObjectTM(t), settings);
}

}  // namespace glintfx
