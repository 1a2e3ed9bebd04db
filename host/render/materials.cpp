/*
 * Computes surface colours from parameters that vary with time. Update copies the values for one
 * time into plain members, and shading reads those members, so Update must run again when the time
 * or a parameter changes. The standard material can take its diffuse colour from a map and leaves
 * the sum over the lights to StandardSurface, while the multi-material passes both calls on to its
 * items.
 */
#include "host/render/materials.h"

#include "host/sdk/light.h"

namespace host {
namespace {

constexpr HostParam kStandardParams[] = {
    {"diffuse", ParamType::Color, {0.5f, 0.5f, 0.5f}}, {"specular", ParamType::Color, {0, 0, 0}},
    {"selfIllumination", ParamType::Float, {0}},       {"effectsId", ParamType::Int, {0}},
    {"shininess", ParamType::Float, {0.5f}},           {"shininessStrength", ParamType::Float, {1}},
};

constexpr HostParam kCheckerParams[] = {
    {"color1", ParamType::Color, {0, 0, 0}},
    {"color2", ParamType::Color, {1, 1, 1}},
    {"tiles", ParamType::Float, {2}},
};

// A shininess of 0 to 1 gives Phong exponents of 1 to 1024.
float PhongExponent(float shininess) { return std::exp2(10 * std::clamp(shininess, 0.f, 1.f)); }

}  // namespace

Color StandardSurface::Shade(ShadeContext& sc) const {
  const bool shiny = specular != kBlack;
  // Received light would be multiplied by 0 and there is no highlight, so the lights need not be
  // asked.
  if (selfIllumination == 1 && !shiny) return diffuse;

  const Point3 normal = sc.Normal();
  const Point3 view = shiny ? sc.V() : Point3{};
  // The view runs from the eye to the surface, so its mirror image leaves the surface: (0, 0, -1)
  // on a normal of (0, 0, 1) gives (0, 0, 1). Without shine both are zero, and alignment never
  // exceeds 0.
  const Point3 mirrored = view - 2 * DotProd(view, normal) * normal;
  Color received = sc.ambientLight, highlight;
  for (int i = 0; i < sc.nLights; ++i) {
    LightDesc* source = sc.Light(i);
    Illumination light;
    if (!source || !source->Illuminate(sc, normal, light)) continue;
    if (source->affectDiffuse) received += light.color * light.diffuseCoef;
    const float alignment = DotProd(mirrored, light.dir);
    if (source->affectSpecular && alignment > 0) {
      highlight += light.color * std::pow(alignment, exponent);
    }
  }
  // At a selfIllumination of 0.25, a quarter of the diffuse colour shows unlit and three quarters
  // depend on the light received. The highlight is not reduced by it.
  return diffuse * (selfIllumination * kWhite + (1 - selfIllumination) * received) +
         specular * highlight;
}

// Fills surface_ from the parameters' defaults, so that a new material can shade before anyone
// else calls Update.
StandardMaterial::StandardMaterial() : BlockOwner(kStandardMaterialClass, kStandardParams) {
  Interval valid = kForever;
  StandardMaterial::Update(0, valid);
}

void StandardMaterial::Update(TimeValue t, Interval& valid) {
  float shininess = 0, strength = 0;
  Params().GetValue(kDiffuse, t, surface_.diffuse, valid);
  Params().GetValue(kSpecular, t, surface_.specular, valid);
  Params().GetValue(kSelfIllumination, t, surface_.selfIllumination, valid);
  Params().GetValue(kEffectsId, t, effectsId_, valid);
  Params().GetValue(kShininess, t, shininess, valid);
  Params().GetValue(kShinStrength, t, strength, valid);
  // Must follow the reading of the specular colour, which would overwrite the product.
  surface_.specular *= strength;
  surface_.exponent = PhongExponent(shininess);
  if (map_) map_->Update(t, valid);
}

void StandardMaterial::Shade(ShadeContext& sc) {
  // A copy, so that the map's colour at this point does not stay for the next one.
  StandardSurface surface = surface_;
  if (map_ && sc.doMaps) surface.diffuse = map_->EvalColor(sc).Rgb();
  sc.out.c = surface.Shade(sc);
  sc.out.t = kBlack;
  sc.out.gbufId = effectsId_;
}

std::string StandardMaterial::SubAnimName(int i) const {
  return i == kMapSlot ? "Diffuse Map" : BlockOwner::SubAnimName(i);
}

ReferenceTarget* StandardMaterial::GetReference(int i) const {
  return i == kMapSlot ? map_ : BlockOwner::GetReference(i);
}

void StandardMaterial::SetReference(int i, ReferenceTarget* target) {
  if (i == kMapSlot) StoreIfA(map_, target);
  BlockOwner::SetReference(i, target);
}

StdMat* NewDefaultStdMat() { return new StandardMaterial; }

void MultiMaterial::Update(TimeValue t, Interval& valid) {
  for (Mtl* material : Items()) material->Update(t, valid);
}

void MultiMaterial::Shade(ShadeContext& sc) {
  // Must come first, as a remainder by a size of 0 is undefined. With 3 items, a mtlNum of 5 picks
  // item 2.
  if (Items().empty()) return sc.out.Reset();
  Items()[static_cast<std::size_t>(sc.mtlNum) % Items().size()]->Shade(sc);
}

CheckerMap::CheckerMap() : BlockOwner(kCheckerClass, kCheckerParams) {
  Interval valid = kForever;
  CheckerMap::Update(0, valid);
}

ReferenceTarget* CheckerMap::Clone(RemapDir& remap) {
  Ref<CheckerMap> clone = new CheckerMap;
  // Replaces the block that the constructor made with a clone of this map's own.
  clone->ReplaceReference(0, remap.CloneRef(&Params()));
  clone->name = name;
  return clone.release();
}

void CheckerMap::Update(TimeValue t, Interval& valid) {
  Params().GetValue(kColor1, t, colors_[0], valid);
  Params().GetValue(kColor2, t, colors_[1], valid);
  Params().GetValue(kTiles, t, tiles_, valid);
}

AColor CheckerMap::EvalColor(ShadeContext& sc) {
  const Point3 at = sc.UVW() * tiles_;
  // Flooring keeps -0.5 and 0.5 in different squares, where truncation would send both to 0. The
  // lowest bit tells whether the sum of the two indices is odd: (2.3, -0.5) gives 2 and -1, hence
  // the second colour.
  const Color color = colors_[(TruncToInt(std::floor(at.x)) ^ TruncToInt(std::floor(at.y))) & 1];
  return {color.r, color.g, color.b, 1};
}

}  // namespace host
