// An object light during a render. Update scatters its samples, but they can be shaded only with a
// shade context at hand: the frame's first query does that, for all object lights together, since
// they may light one another. From then on a query changes nothing and takes no lock.
#pragma once

#include <atomic>

#include "glintfx/lights/beam_shape.h"
#include "glintfx/lights/cube_shadows.h"
#include "glintfx/lights/obj_light.h"
#include "glintfx/lights/sample_colors.h"
#include "glintfx/lights/shine_desc.h"

namespace glintfx {

class ObjLightRenderDesc final : public ShineDesc {
 public:
  ObjLightRenderDesc(INode& node, ObjLight& light);
  ~ObjLightRenderDesc() override;

  // Without visible geometry for its parent, or with too many samples, it gives no light. False
  // only when a shadow generator refuses.
  bool Update(TimeValue t, const RendContext& rc, bool shadows) override;
  bool UpdateViewDepParams(const Matrix3& worldToCam) override;
  bool Illuminate(ShadeContext& sc, Point3 normal, Illumination& light) override;
  void TraverseVolume(ShadeContext& sc, const VolumeTraversal& volume,
                      LightRayTraversal& walker) override;

 private:
  // Each descriptor has its own, because a flare makes and updates a further descriptor after the
  // frame is rendered, and the renderer's must go on as they are.
  enum class State { NotReady, Sampled, Shaded };

  bool Prepare(TimeValue t, const RendContext& rc, bool shadows);

  bool EnsureShaded(ShadeContext& sc);
  static void ShadeAllSamples(ShadeContext& sc);
  void ShadeOwnSamples(ShadeContext& sc);
  void ExchangeLight(ShadeContext& sc);
  void DropFaintSamples(Color ObjLightSample::*color);
  LightCloud CloudOf(Color ObjLightSample::*color) const;

  const LightCloud& Shining() const { return withReflections_ ? *withReflections_ : own_; }
  // In world space; sc is at the same point.
  Color PointColor(const LightCloud& cloud, const ShadeContext& sc, Point3 point,
                   Point3 normal) const;

  Weak<ObjLight> light_;
  std::atomic<State> state_ = State::NotReady;

  ShadedObject emitter_;
  Ref<Mtl> material_;
  EmissionSettings emission_;
  BeamShape shape_;
  RangeFade fade_;
  CubeShadows shadows_;

  SurfaceSamples samples_;  // Until they are shaded.
  LightCloud own_;          // What other object lights receive.
  // What the scene receives, when that is more: its own light and what it reflects of theirs.
  std::optional<LightCloud> withReflections_;
};

}  // namespace glintfx
