/*
 * Works out the colours of an object light's samples in two steps. ShadeSamples runs the material
 * at each iteration sample and stores what it emits and, if asked, reflects. GatherLightSamples
 * then gives each light sample one colour from the iteration samples in its cell, so it needs
 * their emitted colours to be ready.
 */
#include "glintfx/lights/sample_colors.h"

#include <numeric>

#include "glintfx/lights/light_math.h"
#include "glintfx/lights/obj_light_params.h"

namespace glintfx {
namespace {

// The iteration samples by cell, in linear time.
class CellIndex {
 public:
  // A counting sort that keeps pointers, so the samples must stay in place while the index is
  // used. Cells with 2, 0 and 1 samples give counts 2, 0, 1, 0, then ends 2, 2, 3, 3, and after
  // filling starts 0, 2, 2, 3. The extra last entry closes the last cell.
  explicit CellIndex(const SurfaceSamples& samples)
      : starts_(samples.cells + 1), members_(samples.iterations.size()) {
    for (const auto& sample : samples.iterations) ++starts_[sample.cell];
    // Each entry is now its cell's end, and moves to its start as the cell is filled.
    std::partial_sum(starts_.begin(), starts_.end(), starts_.begin());
    for (const auto& sample : samples.iterations) members_[--starts_[sample.cell]] = &sample;
  }

  std::span<const ObjLightIterationSample* const> operator[](int cell) const {
    return std::span(members_).subspan(starts_[cell], starts_[cell + 1] - starts_[cell]);
  }

 private:
  std::vector<int> starts_;
  std::vector<const ObjLightIterationSample*> members_;
};

// The sum is scaled by peak / total, so more samples in a cell do not make it brighter.
// Brightnesses 0.8 and 0.4 of one hue add up to 1.2 and give 0.8. If the weaker one is hidden it
// still counts in the total, and the result drops to 0.8 * 0.8 / 1.2, about 0.53.
Color Gather(std::span<const ObjLightIterationSample* const> cell, Point3 normal) {
  Color sum;
  float total = 0, peak = 0;
  for (const ObjLightIterationSample* sample : cell) {
    const float alignment = DotProd(sample->normal, normal);
    if (!(alignment > 0)) continue;
    const Color color = sample->emitted * alignment;
    const float brightness = std::abs(MaxVal(color));
    if (sample->visible) sum += color;
    total += brightness;
    peak = std::max(peak, brightness);
  }
  // The total is zero for an empty cell, or when its samples all face away or are black; the test
  // avoids dividing by it.
  return total > 0 ? Bounded(sum * (peak / total)) : kBlack;
}

}  // namespace

EmissionSettings EmissionSettings::Read(const BlockReader& globals, const LightState& state,
                                        Color level) {
  return {.tint = globals.Bool(ObjLightParam::UseColor) ? std::optional(state.color) : std::nullopt,
          .multiplier = state.intensity,
          .level = level,
          .threshold = globals.Float(ObjLightParam::Threshold),
          .selfLight = globals.Bool(ObjLightParam::SelfLight),
          .reflects = globals.Bool(ObjLightParam::UseReflection)};
}

// Normals turn without being moved, and are normalized again because a scaling matrix would change
// their length.
ShadedPoint ShadedPointOf(const ObjLightIterationSample& sample, const Matrix3& worldToCam) {
  return {.point = sample.position * worldToCam,
          .normal = Normalize(VectorTransform(worldToCam, sample.normal)),
          .faceNormal = Normalize(VectorTransform(worldToCam, sample.faceNormal)),
          .objectPoint = sample.objectPosition,
          .uvw = sample.uvw,
          .face = sample.face};
}

void ShadeSamples(std::span<ObjLightIterationSample> samples, Mtl& material,
                  ForwardingShadeContext& sc, std::span<LightDesc* const> lights,
                  const Matrix3& worldToCam, const EmissionSettings& settings) {
  const int subMaterials = material.NumSubMtls();
  for (ObjLightIterationSample& sample : samples) {
    const ShadedPoint point = ShadedPointOf(sample, worldToCam);
    const auto shade = [&](bool underWhiteLight) {
      // Chosen anew for each shading, as the one before may have left the context under white
      // light.
      underWhiteLight ? sc.UseWhiteLight() : sc.UseLights(lights);
      sc.MoveTo(point);
      // Wraps round the sub-materials: ID 5 with 3 of them takes number 2.
      sc.mtlNum = subMaterials > 0 ? sample.materialID % subMaterials : sample.materialID;
      material.Shade(sc);
      return Bounded(sc.out.c);
    };
    const Color surface = shade(settings.selfLight);
    sample.emitted = Bounded(settings.Tinted(surface) * settings.multiplier * settings.level);
    if (!settings.reflects) continue;
    // With self light the surface was already shaded under white light, so that result serves
    // again. Otherwise this costs a second shading.
    sample.reflectance = settings.selfLight ? surface : settings.Tinted(shade(true));
  }
}

// The member pointer names the colour to fill, so a caller can gather again into another one after
// the emitted colours change.
void GatherLightSamples(SurfaceSamples& samples, Color ObjLightSample::*color) {
  const CellIndex cells(samples);
  for (ObjLightSample& light : samples.lights) {
    light.*color = Gather(cells[light.cell], light.normal);
  }
}

}  // namespace glintfx
