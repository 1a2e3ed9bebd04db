// Lights: the object in the scene, and the descriptor that it makes for a render.
#pragma once

#include <memory>

#include "host/sdk/name_tab.h"
#include "host/sdk/object.h"
#include "host/sdk/shade_context.h"

namespace host {

enum class LightType { Omni = 0, Spot = 1, Directional = 2 };

struct LightState {
  LightType type = LightType::Omni;
  bool on = true;
  Color color = kWhite;
  float intensity = 1;
  float hotsize = 0, fallsize = 0;
  bool useNearAtten = false;
  bool useAtten = false;
  float attenStart = 0, attenEnd = 0;
  int shape = 0;
  float aspect = 1;
  bool overshoot = false;
  bool shadow = false;
  bool affectDiffuse = true, affectSpecular = true;
};

class ObjLightDesc;
class RendContext;

// The view of a shadow generator, which looks down the -Z of lightToWorld.
struct ShadowView {
  Matrix3 lightToWorld;
  float aspect = 1;
  float fov = kPi / 2;
  float bias = 0;
  bool absoluteBias = false;
  float clipDistance = 1e38f;
  // The rays run along the axis and not from the origin. For ray-traced shadows only.
  bool parallel = false;
};

// A depth map. Its x runs to the right and its y down, in pixels; a depth is the light-space z,
// negative in front. Answers run from 0, shadowed, to 1, lit; several threads may ask at once.
class ShadowBuffer {
 public:
  virtual ~ShadowBuffer() = default;

  virtual bool Update(ObjLightDesc& light, const RendContext& rc, const ShadowView& view, int size,
                      float sampleRange) = 0;
  virtual void UpdateViewDepParams(const Matrix3& worldToCam) = 0;

  // Averaged over the sample range, on a surface whose depth changes by the slopes each pixel.
  virtual float Sample(float x, float y, float z, float xSlope, float ySlope) const = 0;
  virtual bool QuickSample(int x, int y, float z) const = 0;
  virtual float FiltSample(int x, int y, float z, int level) const = 0;
  virtual float LineSample(int x1, int y1, float z1, int x2, int y2, float z2) const = 0;
};

// Ray-traced shadows.
class ShadowQuadTree {
 public:
  virtual ~ShadowQuadTree() = default;

  virtual bool Update(ObjLightDesc& light, const RendContext& rc, const ShadowView& view) = 0;
  virtual void UpdateViewDepParams(const Matrix3& worldToCam) = 0;
  // How lit a camera-space point is. What the light passes through may tint the colour.
  virtual float Sample(const ShadeContext& sc, Point3 p, Color& color) const = 0;
};

// What a light may ask of the render. As it stands it is the minimal one, with no shadows.
class RendContext {
 public:
  virtual ~RendContext() = default;

  // False asks to stop.
  virtual bool Progress(int /*done*/, int /*total*/) const { return true; }
  virtual Color GlobalLightLevel() const { return kWhite; }
  virtual std::unique_ptr<ShadowBuffer> NewShadowBuffer() const { return nullptr; }
  virtual std::unique_ptr<ShadowQuadTree> NewShadowQuadTree() const { return nullptr; }
};

// The light that reaches a point.
struct Illumination {
  Color color;
  Point3 dir;  // Toward the light.
  float dotNL = 0;
  float diffuseCoef = 0;
};

class LightDesc {
 public:
  virtual ~LightDesc() = default;

  bool affectDiffuse = true, affectSpecular = true;

  // False when no light reaches sc's point. Several threads may ask at once.
  virtual bool Illuminate(ShadeContext& sc, Point3 normal, Illumination& light) = 0;
  // In camera space.
  virtual Point3 LightPosition() const { return {}; }
};

class LightRayTraversal {
 public:
  virtual ~LightRayTraversal() = default;
  // One piece of the ray and the light in it. False ends the walk.
  virtual bool Step(float t0, float t1, Color illumination, float distanceAttenuation) = 0;
};

struct VolumeTraversal {
  // How carefully shadow maps are read; with neither bit, by the quick test.
  static constexpr unsigned kFilterShadows = 1;
  static constexpr unsigned kLineSampleShadows = 2;

  Ray ray;  // In world space.
  int samples = 0;
  float tStop = 0;
  float attenStartScale = 1, attenEndScale = 1;
  unsigned flags = 0;
};

class ObjLightDesc : public LightDesc {
 public:
  explicit ObjLightDesc(INode* node) : inode(node) {}

  INode* inode;
  LightState ls;
  Matrix3 lightToWorld, worldToLight;
  Matrix3 lightToCam, camToLight;
  Point3 lightPos;  // In camera space.

  Point3 LightPosition() const override { return lightPos; }
  virtual const NameTab* GetExclList() const { return nullptr; }

  // Once a frame or field. The base reads the light's state and its place in the world. False
  // fails the render.
  virtual bool Update(TimeValue t, const RendContext& rc, bool shadows);
  // After Update, and whenever the camera moves. The base fills in the camera-space members.
  virtual bool UpdateViewDepParams(const Matrix3& worldToCam);
  virtual void TraverseVolume(ShadeContext&, const VolumeTraversal&, LightRayTraversal&) {}
};

enum class AttenRange { NearStart = 0, NearEnd = 1, Start = 2, End = 3 };

// What a light does not have, it leaves at the neutral answer here.
class LightObject : public Object {
 public:
  SClass_ID SuperClassID() const override { return kLightSuperClass; }

  virtual RefResult EvalLightState(TimeValue t, Interval& valid, LightState& state) = 0;
  virtual std::unique_ptr<ObjLightDesc> CreateLightDesc(INode& node) = 0;

  virtual bool GetUseLight() { return true; }
  virtual void SetUseLight(bool) {}
  virtual bool GetUseAtten() { return false; }
  virtual void SetUseAtten(bool) {}
  virtual bool GetAttenDisplay() { return false; }
  virtual void SetAttenDisplay(bool) {}
  virtual bool GetConeDisplay() { return false; }
  virtual void SetConeDisplay(bool) {}
  virtual void Enable(bool) {}
  virtual float GetAtten(TimeValue, AttenRange) { return 0; }
  virtual void SetAtten(TimeValue, AttenRange, float) {}
  virtual Color GetRGBColor(TimeValue) { return kWhite; }
  virtual float GetIntensity(TimeValue) { return 1; }
  virtual NameTab* GetExclusionList() { return nullptr; }
  virtual bool Include() { return false; }
};

}  // namespace host
