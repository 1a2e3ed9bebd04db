// The host's own materials, and its one texture map.
#pragma once

#include "host/core/block_owner.h"
#include "host/core/scene.h"
#include "host/sdk/material.h"

namespace host {

inline constexpr ClassInfo kStandardMaterialClass{"Standard", kMaterialSuperClass, {2, 0}};
inline constexpr ClassInfo kMultiMaterialClass{"Multi", kMaterialSuperClass, {0x200, 0}};
inline constexpr ClassInfo kCheckerClass{"Checker", kTexmapSuperClass, {0x200, 0}};

// The standard material's values at one time.
struct StandardSurface {
  Color diffuse;
  Color specular;  // With its strength.
  float exponent = 1;
  float selfIllumination = 0;

  Color Shade(ShadeContext& sc) const;
};

class StandardMaterial : public BlockOwner<StdMat> {
 public:
  enum Param { kDiffuse, kSpecular, kSelfIllumination, kEffectsId, kShininess, kShinStrength };

  StandardMaterial();

  // The map takes the place of the diffuse colour; null for none.
  void SetDiffuseMap(Texmap* map) { ReplaceReference(kMapSlot, map); }

  void SetDiffuse(Color color, TimeValue t) override { Set(kDiffuse, t, color); }
  void SetSpecular(Color color, TimeValue t) override { Set(kSpecular, t, color); }
  void SetShininess(float shininess, TimeValue t) override { Set(kShininess, t, shininess); }
  void SetShinStr(float strength, TimeValue t) override { Set(kShinStrength, t, strength); }

  int NumSubTexmaps() const override { return 1; }
  Texmap* GetSubTexmap(int i) const override { return i == 0 ? map_ : nullptr; }
  void Update(TimeValue t, Interval& valid) override;
  void Shade(ShadeContext& sc) override;

  int NumSubs() const override { return NumRefs(); }
  std::string SubAnimName(int i) const override;
  int NumRefs() const override { return kMapSlot + 1; }
  ReferenceTarget* GetReference(int i) const override;
  void SetReference(int i, ReferenceTarget* target) override;

 private:
  static constexpr int kMapSlot = 1;

  // Whoever makes a material of their own may shade with it at once.
  template <class T>
  void Set(Param param, TimeValue t, T value) {
    Params().SetValue(param, t, value);
    Interval valid = kForever;
    Update(t, valid);
  }

  Texmap* map_ = nullptr;
  StandardSurface surface_;
  int effectsId_ = 0;
};

// Append gives it its materials. A face takes the one of its material id, modulo their number.
class MultiMaterial : public ReferenceList<Mtl, Mtl> {
 public:
  Class_ID ClassID() const override { return kMultiMaterialClass.id; }
  std::string GetClassName() const override { return kMultiMaterialClass.name; }

  int NumSubMtls() const override { return NumRefs(); }
  void Update(TimeValue t, Interval& valid) override;
  void Shade(ShadeContext& sc) override;
};

// Squares of two colours, `tiles` of them to each unit of U and of V. The one at the origin has the
// first colour.
class CheckerMap : public BlockOwner<Texmap> {
 public:
  enum Param { kColor1, kColor2, kTiles };

  CheckerMap();

  ReferenceTarget* Clone(RemapDir& remap) override;
  void Update(TimeValue t, Interval& valid) override;
  AColor EvalColor(ShadeContext& sc) override;

 private:
  Color colors_[2];
  float tiles_ = 0;
};

}  // namespace host
