// Materials and texture maps.
#pragma once

#include <string>

#include "host/sdk/reference.h"
#include "host/sdk/shade_context.h"

namespace host {

// Gives materials and maps one base, so that code can name them, walk their maps and call Update
// for a time before it shades. A map then answers EvalColor with a colour, while a material's
// Shade leaves its result in the context.
class MtlBase : public ReferenceTarget {
 public:
  std::string name;

  // A map named "Rust" of class "Noise" gives "Rust (Noise)"; an empty name leaves the leading
  // space.
  std::string GetFullName() const { return name + " (" + GetClassName() + ")"; }

  // The defaults describe a leaf; a class with maps overrides both together, as the count bounds
  // the index.
  virtual int NumSubTexmaps() const { return 0; }
  virtual Texmap* GetSubTexmap(int) const { return nullptr; }
  // Takes in the parameters at a time, before any shading.
  virtual void Update(TimeValue, Interval& /*valid*/) {}
};

class Texmap : public MtlBase {
 public:
  SClass_ID SuperClassID() const override { return kTexmapSuperClass; }

  virtual void LoadMapFiles(TimeValue) {}
  virtual AColor EvalColor(ShadeContext& sc) = 0;
};

class Mtl : public MtlBase {
 public:
  SClass_ID SuperClassID() const override { return kMaterialSuperClass; }

  virtual int NumSubMtls() const { return 0; }
  // Writes sc.out.
  virtual void Shade(ShadeContext& sc) = 0;
};

class StdMat : public Mtl {
 public:
  virtual void SetDiffuse(Color color, TimeValue t) = 0;
  virtual void SetSpecular(Color color, TimeValue t) = 0;
  virtual void SetShininess(float shininess, TimeValue t) = 0;
  virtual void SetShinStr(float strength, TimeValue t) = 0;
};

StdMat* NewDefaultStdMat();

}  // namespace host
