/*
 * Renders the object light: samples the emitter's surface, shades the samples with the other
 * lights of the scene and then shines from them as a cloud of small lights. Update only takes the
 * samples and leaves the descriptor in Sampled. The first Illuminate or TraverseVolume that needs
 * the light shades every sampled descriptor at once, under the lock of the shared list, because
 * emitters may light each other. Each descriptor first shades its own samples and only afterwards
 * exchanges light. The state then moves to Shaded, or to NotReady if memory ran out, and a light
 * that is not ready lights nothing.
 */
#include "glintfx/lights/obj_light_desc.h"

#include <mutex>

#include "host/sdk/undo.h"

namespace glintfx {
namespace {

// Every descriptor that exists.
struct ObjLightDescList {
  // A material that is being shaded for one light may ask another for light.
  std::recursive_mutex lock;
  std::vector<ObjLightRenderDesc*> all;
  // Set while ShadeAllSamples runs, so that the same thread, which can take the lock again, does
  // not start it twice.
  bool shading = false;
};

ObjLightDescList descList;

// A volume's light adds up from step to step; this many steps' worth make the whole.
constexpr float kVolumeGain = 50;

// A node without a material is shaded with a plain one in its wire colour. Undo and animation are
// held off while it is built, so that it leaves no undo record or keys.
Ref<Mtl> MaterialOf(const INode& node) {
  if (node.GetMtl()) return node.GetMtl();
  const SuspendHold unrecorded;
  const AnimateMode plainValues(false);
  const Ref<StdMat> material = NewDefaultStdMat();
  material->name = "Sample";
  material->SetDiffuse(node.GetWireColor(), 0);
  material->SetSpecular(kWhite, 0);
  material->SetShininess(0.5f, 0);
  material->SetShinStr(0.7f, 0);
  return material.get();
}

const RenderInstance* InstanceOf(const INode* node, const RenderGlobalContext* render) {
  const RenderInstance* instance = render ? render->GetRenderInstance(0) : nullptr;
  while (instance && instance->node != node) instance = instance->Next();
  return instance;
}

bool IsOtherKindOfLight(const LightDesc* light) {
  return light && !dynamic_cast<const ObjLightRenderDesc*>(light);
}

// The lights that shine on the emitter. They are those of sc only when the renderer did not
// prepare the emitter: sc may be at any node, and its own exclusions must not decide the colour.
std::vector<LightDesc*> LightsOnEmitter(const RenderInstance* emitter, const ShadeContext& sc) {
  std::vector<LightDesc*> lights;
  if (emitter) {
    std::ranges::copy_if(emitter->lights, std::back_inserter(lights), IsOtherKindOfLight);
    return lights;
  }
  for (int i = 0; i < sc.nLights; ++i) {
    if (IsOtherKindOfLight(sc.Light(i))) lights.push_back(sc.Light(i));
  }
  return lights;
}

}  // namespace

ObjLightRenderDesc::ObjLightRenderDesc(INode& node, ObjLight& light)
    : ShineDesc(node, light), light_(&light) {
  const std::lock_guard guard(descList.lock);
  descList.all.push_back(this);
}

ObjLightRenderDesc::~ObjLightRenderDesc() {
  const std::lock_guard guard(descList.lock);
  std::erase(descList.all, this);
}

bool ObjLightRenderDesc::Update(TimeValue t, const RendContext& rc, bool shadows) try {
  ObjLightDesc::Update(t, rc, shadows);
  // From here an early return or a failed allocation leaves the light dark rather than lit by the
  // last update's samples.
  state_ = State::NotReady;
  samples_ = {};
  own_ = {};
  withReflections_.reset();
  return Prepare(t, rc, shadows);
} catch (const std::bad_alloc&) {
  // Running out of memory is not reported as a failure; the light just stays NotReady.
  return true;
}

bool ObjLightRenderDesc::Prepare(TimeValue t, const RendContext& rc, bool shadows) {
  if (!light_) return true;
  const BlockReader globals(light_->GlobalsBlock(), t);
  std::optional<SurfaceSamples> samples = SampleEmitter(t, *inode, SamplingSettings::Read(globals));
  if (!samples) return true;
  samples_ = std::move(*samples);

  INode& parent = *inode->GetParentNode();
  const Matrix3 toWorld = parent.GetObjectTM(t);
  emitter_ = {
      .node = &parent, .box = samples_.meshBox, .toWorld = toWorld, .fromWorld = Inverse(toWorld)};
  material_ = MaterialOf(parent);
  emission_ = EmissionSettings::Read(globals, ls, rc.GlobalLightLevel());
  shape_ = BeamShape::Read(globals);
  fade_ = RangeFade::Of(ls);

  const ShadowSettings settings =
      shadows ? ShadowSettings::Read({light_->ShadowsBlock(), t}) : ShadowSettings{};
  if (!shadows_.Update(*this, rc, settings, samples_.center)) return false;
  // Set last, so that nobody shades samples whose shadows or settings are incomplete.
  state_ = State::Sampled;
  return true;
}

bool ObjLightRenderDesc::UpdateViewDepParams(const Matrix3& worldToCam) {
  if (state_ != State::NotReady) shadows_.UpdateViewDepParams(worldToCam);
  return ShineDesc::UpdateViewDepParams(worldToCam);
}

// False for a light that is not ready, and for the thread that is shading the samples.
bool ObjLightRenderDesc::EnsureShaded(ShadeContext& sc) {
  if (state_ == State::Sampled) {
    const std::lock_guard guard(descList.lock);
    // A thread that waited for the lock may call this again, but it finds no descriptor left in
    // Sampled and changes nothing.
    if (!descList.shading) ShadeAllSamples(sc);
  }
  return state_ == State::Shaded;
}

void ObjLightRenderDesc::ShadeAllSamples(ShadeContext& sc) {
  const auto forEachSampled = [](auto step) {
    for (ObjLightRenderDesc* desc : descList.all) {
      if (desc->state_ == State::Sampled) step(*desc);
    }
  };
  State outcome = State::Shaded;
  descList.shading = true;
  try {
    // Two passes, since ExchangeLight reads the own_ of other descriptors, which must all be built
    // by then. The descriptors stay in Sampled until both are over, so a nested EnsureShaded
    // answers false for them.
    forEachSampled([&](ObjLightRenderDesc& desc) { desc.ShadeOwnSamples(sc); });
    forEachSampled([&](ObjLightRenderDesc& desc) { desc.ExchangeLight(sc); });
  } catch (const std::bad_alloc&) {
    outcome = State::NotReady;
  }
  descList.shading = false;
  forEachSampled([&](ObjLightRenderDesc& desc) {
    desc.samples_ = {};
    desc.state_ = outcome;
  });
}

void ObjLightRenderDesc::ShadeOwnSamples(ShadeContext& sc) {
  const RenderInstance* instance = InstanceOf(emitter_.node, sc.globContext);
  emitter_.nodeID = instance ? instance->nodeID : -1;
  const std::vector<LightDesc*> lights = LightsOnEmitter(instance, sc);
  ForwardingShadeContext context(sc, emitter_);
  ShadeSamples(samples_.iterations, *material_, context, lights, WorldToCam(), emission_);
  GatherLightSamples(samples_, &ObjLightSample::color);
  // A dark sample may yet have light to reflect.
  if (!emission_.reflects) DropFaintSamples(&ObjLightSample::color);
  own_ = CloudOf(&ObjLightSample::color);
}

void ObjLightRenderDesc::ExchangeLight(ShadeContext& sc) {
  // A flare's descriptor must not take the renderer's, of the same light, for another light.
  const auto isOther = [this](const ObjLightRenderDesc* desc) { return desc->inode != inode; };
  if (!emission_.reflects || std::ranges::none_of(descList.all, isOther)) return;

  ForwardingShadeContext context(sc, emitter_);
  for (const ObjLightRenderDesc* other : descList.all) {
    if (!isOther(other) || other->state_ == State::NotReady) continue;
    for (ObjLightIterationSample& sample : samples_.iterations) {
      context.MoveTo(ShadedPointOf(sample, other->WorldToCam()));
      // own_ holds only the light an emitter had before the exchange, not what it received, so
      // there is one bounce and no feedback. With reflectance 0.5, received 0.4 and multiplier 2,
      // the sample gains 0.4.
      const Color received =
          other->PointColor(other->own_, context, sample.position, sample.normal);
      sample.emitted =
          Bounded(sample.emitted + sample.reflectance * received * emission_.multiplier);
    }
  }
  GatherLightSamples(samples_, &ObjLightSample::second);
  DropFaintSamples(&ObjLightSample::second);
  // Built again because faint samples have gone; color is untouched by the exchange, so emitters
  // later in the pass still receive own light only.
  own_ = CloudOf(&ObjLightSample::color);
  withReflections_ = CloudOf(&ObjLightSample::second);
}

void ObjLightRenderDesc::DropFaintSamples(Color ObjLightSample::*color) {
  std::erase_if(samples_.lights,
                [&](const ObjLightSample& sample) { return emission_.IsTooFaint(sample.*color); });
}

LightCloud ObjLightRenderDesc::CloudOf(Color ObjLightSample::*color) const {
  std::vector<PointLight> lights;
  lights.reserve(samples_.lights.size());
  for (const ObjLightSample& sample : samples_.lights) {
    lights.push_back({sample.position, sample.*color, shape_.cone, sample.normal});
  }
  return LightCloud(std::move(lights));
}

Color ObjLightRenderDesc::PointColor(const LightCloud& cloud, const ShadeContext& sc, Point3 point,
                                     Point3 normal) const {
  const Color unshadowed = shape_.OnSurface(cloud, fade_, point, normal);
  return shadows_.OnSurface(sc, point, normal, unshadowed, shape_.shadowStrength);
}

bool ObjLightRenderDesc::Illuminate(ShadeContext& sc, Point3 normal, Illumination& light) {
  // The emitter is not lit by its own samples.
  if (!EnsureShaded(sc) || sc.Node() == emitter_.node) return false;
  light = SquareOn(normal, PointColor(Shining(), sc, PointToWorld(sc.P()), NormalToWorld(normal)));
  return true;
}

void ObjLightRenderDesc::TraverseVolume(ShadeContext& sc, const VolumeTraversal& volume,
                                        LightRayTraversal& walker) {
  const auto span = EnsureShaded(sc) ? LitSpan(volume, Shining().Bounds()) : std::nullopt;
  if (!span) return;
  const RangeFade fade = VolumeFade(volume);
  Color carried;
  March(volume, *span, [&](float t0, float t1, Point3 point) {
    // Both divisions keep a bright light from burning out.
    const Color here = shape_.InVolume(Shining(), fade, point);
    // With a largest component of 1 and 50 samples, each step adds 50 / (2 * 50) = 0.5; carried is
    // 0.5 after the first step and (0.5 + 0.5) / 1.5, about 0.67, after the second, if nothing is
    // in shadow.
    const Color added = here * kVolumeGain / ((MaxVal(here) + 1) * volume.samples);
    carried = Bounded((carried + added) / (MaxVal(carried) + 1));
    if (carried != kBlack) {
      // A strength of 0 gives a factor of 1 and so no shadow; a strength of 1 gives the shadow
      // value itself. The factor falls on all the light carried so far, not on this step's alone.
      carried *= 1 + (shadows_.InVolume(point, volume.flags) - 1) * shape_.shadowStrength;
    }
    return walker.Step(t0, t1, carried, 1);
  });
}

}  // namespace glintfx
