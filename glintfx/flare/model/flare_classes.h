// The four flare classes. The renderer finds their objects by class id.
#pragma once

#include "glintfx/flare/model/flare_object.h"

namespace glintfx {

inline constexpr ClassInfo kLensflareClass = HelperClass("Lensflare", {0x57b64ae2, 0x38954302});
inline constexpr ClassInfo kHighLightClass = HelperClass("HighLight", {0x01064d91, 0x497c4704});
inline constexpr ClassInfo kAutoFlareClass =
    HelperClass("AutoFlare", {0x68513888, 0x061d3862}, /*isPublic=*/false);
inline constexpr ClassInfo kAutoHighLightClass =
    HelperClass("AutoHighLight", {0x40625ae3, 0x209220e6}, /*isPublic=*/false);

// The flare of the light, the node or the particles that it is attached to.
class Lensflare final : public LensFlareObject {
 public:
  Lensflare() : LensFlareObject(kLensflareClass, Placement::Attach) {}
  ReferenceTarget* Clone(RemapDir& remap) override { return CloneAs<Lensflare>(remap); }
};

// The flare of every light in the scene.
class AutoFlare final : public LensFlareObject {
 public:
  AutoFlare() : LensFlareObject(kAutoFlareClass, Placement::Automatic) {}
  ReferenceTarget* Clone(RemapDir& remap) override { return CloneAs<AutoFlare>(remap); }
};

// A flare for bright spots, of whose elements only the star filter starts switched on.
class HighLightBase : public LensFlareObject {
 public:
  void ResetAllParams() final;

 protected:
  HighLightBase(const ClassInfo& info, Placement placement);

 private:
  void KeepStarFilterOnly();
};

// For the bright spots of the objects or materials that its channels name.
class HighLight final : public HighLightBase {
 public:
  HighLight() : HighLightBase(kHighLightClass, Placement::AttachWithChannel) {}
  ReferenceTarget* Clone(RemapDir& remap) override;
  IOResult Save(ISave& save) override;

 private:
  IOResult LoadChunk(ILoad& load, ChunkID id) override;
};

// For every bright spot of the picture.
class AutoHighLight final : public HighLightBase {
 public:
  AutoHighLight() : HighLightBase(kAutoHighLightClass, Placement::Automatic) {}
  ReferenceTarget* Clone(RemapDir& remap) override { return CloneAs<AutoHighLight>(remap); }
};

}  // namespace glintfx
