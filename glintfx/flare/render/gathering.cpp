/*
 * Collects the sources of one field in up to four passes, each switched on by its scope in the
 * configuration. A pass finds its nodes, lights or bright spots, makes a recipe from the flare
 * object and a seed for each place, and hands both to Add. There the fades and the limits of the
 * class act on the strength, and what is left is set up as a FlareSource. The passes share the
 * camera, the atmosphere and the list of sources, and the order in which they append is the order
 * of the result.
 */
#include "glintfx/flare/render/gathering.h"

#include <limits>

#include "glintfx/flare/model/flare_classes.h"
#include "glintfx/flare/render/atmosphere_fade.h"
#include "glintfx/flare/render/bright_spots.h"
#include "glintfx/flare/render/fades.h"
#include "glintfx/flare/render/flare_recipe.h"
#include "glintfx/flare/render/particle_seeds.h"
#include "glintfx/flare/render/rend_context.h"
#include "norvik/base/scan_tree.h"

namespace glintfx {
namespace {

using Param = GlobalsParam;

// How far away a highlight on the bare background counts as.
constexpr float kBackgroundDistance = 1e6f;

// What the filter demands of the sources of one flare class.
struct ClassRules {
  float leastStrength = 0;
  float mostStrength = std::numeric_limits<float>::max();
  bool attenuates = false;
};

// The cast is not checked, so the node must carry an object, and that object must be a lens flare.
LensFlareObject& FlareOf(const INode& node) {
  return static_cast<LensFlareObject&>(*node.GetObjectRef());
}

// Looks at direct children only, and passes over those without an object.
bool HasFlareChild(const INode& node) {
  for (int i = 0; i < node.NumberOfChildren(); ++i) {
    const Object* object = node.GetChildNode(i)->GetObjectRef();
    if (object && object->ClassID() == kLensflareClass.id) return true;
  }
  return false;
}

Color OwnOrSourceColor(const BlockReader& globals, Color source) {
  return globals.Bool(Param::ColorOn) ? globals.Color(Param::Color) : source;
}

class Gatherer {
 public:
  Gatherer(const Interface& core, const FilterConfig& config, const Bitmap& image,
           const Field& field, const FlareView& view)
      : core_(core),
        config_(config),
        image_(image),
        field_(field),
        view_(view),
        camera_{*image.GetRenderInfo(), field.index},
        atmosphere_(core, camera_.info, field.time) {}

  // The passes run in order of precedence, because earlier sources weigh more in the sum. The list
  // is moved out, so a Gatherer serves for one call.
  FlareSources Gather() {
    if (config_.lensflareScope > 0) CollectFlareObjectSources();
    if (config_.highlightScope > 0) GatherHighlightSources();
    if (config_.autoFlareScope > 0) GatherAutoFlareSources();
    if (config_.autoHighlightScope > 0) GatherAutoHighlightSources();
    return std::move(sources_);
  }

 private:
  void CollectFlareObjectSources();
  void GatherHighlightSources();
  void GatherAutoFlareSources();
  void GatherAutoHighlightSources();

  void AddLight(FlareRecipe& recipe, SourceSeed seed, INode& light, const ClassRules& rules);
  void AddSpots(const INode& node, float threshold, const SpotFilter& filter,
                const ClassRules& rules);
  // The way of every source: the fades, the class's limits and the set-up.
  void Add(FlareRecipe& recipe, SourceSeed seed, const ClassRules& rules);

  SourceSeed SeedOf(const INode& node, const BlockReader& globals) const;
  SourceSeed SeedOf(const BrightSpot& spot) const;
  std::optional<Color> LightAtCamera(INode& node) const;
  SourceDisc DiscOf(const SourceSeed& seed, float worldRadius) const;

  const Interface& core_;
  const FilterConfig& config_;
  const Bitmap& image_;
  Field field_;
  FlareView view_;
  FieldCamera camera_;
  // Must stay declared after camera_: members are set up in the order of their declaration, and
  // this one's constructor reads camera_.info.
  AtmosphereFade atmosphere_;
  FlareSources sources_;
};

void Gatherer::CollectFlareObjectSources() {
  const ClassRules rules{.leastStrength = config_.lensflareMinIntensity, .attenuates = true};
  for (INode* node :
       QualifyingNodes(core_, kLensflareClass.id, config_.lensflareScope, field_.time)) {
    FlareRecipe recipe(FlareOf(*node), field_.time);
    SourceSeed seed = SeedOf(*node, recipe.Globals());
    if (camera_.IsBehind(seed)) continue;

    INode* parent = node->GetParentNode();
    Object* carrier = parent ? parent->GetObjectRef() : nullptr;
    if (carrier && carrier->SuperClassID() == kLightSuperClass) {
      // The flare keeps the place and motion of its own node, and takes only strength and colour
      // from the light above it.
      AddLight(recipe, seed, *parent, rules);
    } else if (SimpleParticle* system = GetParticleInterface(carrier)) {
      // Each particle brings a seed of its own, so the seed of the flare's node serves only for
      // the test above.
      for (const SourceSeed& particle :
           ParticleSeeds(*system, *parent, recipe.Globals(), camera_)) {
        Add(recipe, particle, rules);
      }
    } else {
      seed.color = recipe.Globals().Color(Param::Color);
      Add(recipe, seed, rules);
    }
  }
}

void Gatherer::GatherHighlightSources() {
  for (const INode* node :
       QualifyingNodes(core_, kHighLightClass.id, config_.highlightScope, field_.time)) {
    const Channels& channels = FlareOf(*node).channels;
    // With neither channel in use the filter would be empty, which is what the automatic
    // highlights pass to search without an object or material.
    if (!channels.useObject && !channels.useMaterial) continue;
    SpotFilter filter;
    if (channels.useObject) filter.objectId = channels.object;
    if (channels.useMaterial) filter.materialId = channels.material;
    AddSpots(*node, config_.highlightFaceIntensity, filter,
             {config_.highlightMinIntensity, config_.highlightMaxIntensity});
  }
}

void Gatherer::GatherAutoFlareSources() {
  const INode* node =
      FirstNodeIfQualifying(core_, kAutoFlareClass.id, config_.autoFlareScope, field_.time);
  if (!node) return;
  // One recipe serves all the lights, so the streak tables are made at most once for them.
  FlareRecipe recipe(FlareOf(*node), field_.time);
  norvik::ScanTree lights;
  lights.ScanBySClassID(core_.GetRootNode(), kLightSuperClass);
  for (INode* light : lights) {
    // Such a light already has its flare from the first pass. When that pass is off, the light is
    // not skipped.
    if (config_.lensflareScope > 0 && HasFlareChild(*light)) continue;
    AddLight(recipe, SeedOf(*light, recipe.Globals()), *light, {config_.autoFlareLightIntensity});
  }
}

void Gatherer::GatherAutoHighlightSources() {
  const INode* node =
      FirstNodeIfQualifying(core_, kAutoHighLightClass.id, config_.autoHighlightScope, field_.time);
  if (!node) return;
  AddSpots(*node, config_.autoHighlightFaceIntensity, {},
           {config_.autoHighlightMinIntensity, config_.autoHighlightMaxIntensity});
}

// Splits the light's colour into a strength and a colour whose largest part is 1: {2, 1, 0.5}
// doubles the strength and leaves {1, 0.5, 0.25}. A black light gets strength 0 and the colour
// black, which avoids a division by zero; the flare's minimum intensity may still lift it in Add.
void Gatherer::AddLight(FlareRecipe& recipe, SourceSeed seed, INode& light,
                        const ClassRules& rules) {
  const std::optional<Color> color = LightAtCamera(light);
  if (!color) return;
  const float largest = MaxVal(*color);
  seed.strength *= largest;
  seed.color = OwnOrSourceColor(recipe.Globals(), largest > 0 ? *color / largest : kBlack);
  Add(recipe, seed, rules);
}

void Gatherer::AddSpots(const INode& node, float threshold, const SpotFilter& filter,
                        const ClassRules& rules) {
  FlareRecipe recipe(FlareOf(node), field_.time);
  for (const BrightSpot& spot : FindBrightSpots(image_, field_, threshold, filter)) {
    SourceSeed seed = SeedOf(spot);
    seed.color = OwnOrSourceColor(recipe.Globals(), spot.color);
    Add(recipe, seed, rules);
  }
}

void Gatherer::Add(FlareRecipe& recipe, SourceSeed seed, const ClassRules& rules) {
  const BlockReader& globals = recipe.Globals();
  if (globals.Bool(Param::RadiusOn)) {
    seed.strength *= ComputeOcclusion(view_, DiscOf(seed, globals.Float(Param::Radius)),
                                      globals.Float(Param::RadiusCover));
  }
  if (rules.attenuates && globals.Bool(Param::AttenuationOn)) {
    seed.strength *= ComputeDistanceFade(seed.cameraPos, globals.Float(Param::AttenuationStart),
                                         globals.Float(Param::AttenuationEnd));
  }
  seed.strength = std::max(seed.strength, globals.Float(Param::MinIntensity));
  if (seed.strength < rules.leastStrength) return;
  seed.strength = std::min(seed.strength, rules.mostStrength);
  seed.color = atmosphere_.ComputeAtmosphereFade(globals, seed.cameraPos, seed.color);
  if (auto source = FlareSource::SetUpSource(recipe, seed, view_)) {
    sources_.push_back(std::move(*source));
  }
}

SourceSeed Gatherer::SeedOf(const INode& node, const BlockReader& globals) const {
  SourceSeed seed = camera_.SeedAt(node.GetNodeTM(field_.time).GetTrans());
  seed.motion = camera_.Motion(seed, node.GetNodeTM(FrameBefore(field_.time)).GetTrans(),
                               globals.Float(Param::MotionBlurFactor));
  return seed;
}

SourceSeed Gatherer::SeedOf(const BrightSpot& spot) const {
  SourceSeed seed{.screen = spot.centroid, .strength = spot.intensity};
  const float surface = view_.DepthAt(seed.Pixel());
  // The spot takes the depth of the very surface it lies on. Covers asks for a strictly nearer
  // surface, so that surface does not hide it.
  seed.depth = IsEmptyDepth(surface) ? kEmptyDepth : surface;
  const float z = IsEmptyDepth(surface) ? -kBackgroundDistance : surface;
  const Ray ray = camera_.info.MapScreenToCamRay(spot.centroid);
  // Stretches the ray until it has gone z along the depth axis. From a start at depth 0, with a
  // dir.z of -0.5 and a surface at -200, the factor is 400.
  seed.cameraPos = ray.p + ray.dir * (z / ray.dir.z);
  return seed;
}

// Nothing when the light does not reach the front of the lens.
std::optional<Color> Gatherer::LightAtCamera(INode& node) const {
  auto* object = dynamic_cast<LightObject*>(node.GetObjectRef());
  const std::unique_ptr<ObjLightDesc> light = object ? object->CreateLightDesc(node) : nullptr;
  if (!light) return {};
  FlareShadeContext context(camera_.info);
  Illumination illumination;
  // Each call runs only if the one before it succeeded, so the light is updated for the time and
  // for this field's camera before it is asked to illuminate.
  const bool reaches =
      light->Update(field_.time, FlareRendContext(core_, field_.time), /*shadows=*/false) &&
      light->UpdateViewDepParams(camera_.info.worldToCam[field_.index]) &&
      light->Illuminate(context, {0, 0, -1}, illumination);
  return reaches ? std::optional(illumination.color) : std::nullopt;
}

SourceDisc Gatherer::DiscOf(const SourceSeed& seed, float worldRadius) const {
  // The radius in pixels is the distance on the screen between the centre and a point that lies
  // worldRadius to the side at the same depth.
  const Point2 rim = camera_.info.MapCamToScreen(seed.cameraPos + Point3{worldRadius, 0, 0});
  IPoint2 center = seed.Pixel();
  // Both fields centre it on a line of the first.
  const bool odd = camera_.info.fieldOdd;
  if (field_.Interlaced() && (center.y & 1) != odd) {
    center.y = TruncToInt(center.y + (odd ? -1.0 : 1.0));
  }
  return {center, TruncToInt(std::abs(rim.x - seed.screen.x)), seed.depth};
}

}  // namespace

FlareSources GatherSources(const Interface& core, const FilterConfig& config, const Bitmap& image,
                           const Field& field, const FlareView& view) {
  return Gatherer(core, config, image, field, view).Gather();
}

}  // namespace glintfx
