// What materials, lights and atmospherics know about the point being shaded, and about the render
// around it. Points and vectors are in camera space.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "host/sdk/class_id.h"
#include "host/sdk/color.h"
#include "host/sdk/time.h"

namespace host {

class INode;
class LightDesc;
class Object;
class ObjLightDesc;
class Texmap;

inline constexpr int kPerspective = 0;
inline constexpr int kParallel = 1;

// A node as the renderer prepared it for one frame.
struct RenderInstance {
  static constexpr std::uint32_t kReceiveShadows = 8;

  INode* node = nullptr;
  // The render id: its position among the instances, as the G-buffer's render id channel has it.
  int nodeID = 0;
  std::uint32_t flags = kReceiveShadows;
  // The lights that shine on it, in the order of a depth-first scan of the scene.
  std::vector<ObjLightDesc*> lights;
  RenderInstance* next = nullptr;

  RenderInstance* Next() const { return next; }
};

struct ISect {
  float t = 0;
  const RenderInstance* inst = nullptr;
};
using ISectList = std::vector<ISect>;

// It lasts until the render ends, so also while the image filters run.
class RenderGlobalContext {
 public:
  virtual ~RenderGlobalContext() = default;

  int devWidth = 0, devHeight = 0;
  Matrix3 worldToCam, camToWorld;

  // Null for an id that names none.
  virtual RenderInstance* GetRenderInstance(int nodeID) const = 0;
  // The nearest opaque surface along a camera-space ray of unit direction; the see-through ones
  // before it are appended to the list. Several threads may ask at once.
  virtual std::optional<ISect> IntersectWorld(const Ray& ray, ISectList& transparent) const = 0;
};

struct ShadeOutput {
  Color c;  // Colour.
  Color t;  // Transparency.
  float ior = 1;
  std::uint32_t flags = 0;
  int gbufId = 0;

  void Reset() { *this = {}; }
};

enum class RefFrame { Camera = 0, World = 1, Object = 2 };

// Every query has a neutral answer, so a context overrides only what it knows.
class ShadeContext {
 public:
  virtual ~ShadeContext() = default;

  static constexpr int kModeNormal = 0;
  static constexpr int kModeShadow = 1;

  int mode = kModeNormal;
  bool doMaps = true;
  bool filterMaps = true;
  bool shadow = true;  // Whether lights test their shadows.
  bool backFace = false;
  int mtlNum = 0;
  Color ambientLight;
  int nLights = 0;
  int rayLevel = 0;
  int shadeID = 0;
  RenderGlobalContext* globContext = nullptr;
  ShadeOutput out;

  virtual Class_ID ClassID() const { return {}; }
  virtual bool InMtlEditor() const { return false; }
  virtual bool Antialias() const { return false; }
  virtual int ProjType() const { return kPerspective; }
  virtual TimeValue CurTime() const { return 0; }
  virtual LightDesc* Light(int) const { return nullptr; }

  virtual int NodeID() const { return -1; }
  virtual INode* Node() const { return nullptr; }
  virtual Object* GetEvalObject() const { return nullptr; }
  virtual int FaceNumber() const { return 0; }
  virtual Point3 BarycentricCoords() const { return {}; }

  virtual Point3 Normal() const { return {}; }
  virtual void SetNormal(Point3) {}
  virtual Point3 OrigNormal() const { return Normal(); }
  virtual Point3 GNormal() const { return {}; }
  virtual float Curve() const { return 0; }
  // From the eye toward the point.
  virtual Point3 V() const { return {}; }
  virtual void SetView(Point3) {}
  virtual Point3 OrigView() const { return V(); }

  virtual Point3 CamPos() const { return {}; }
  virtual Point3 P() const { return {}; }
  virtual Point3 DP() const { return {}; }
  virtual Point3 PObj() const { return {}; }
  virtual Point3 DPObj() const { return {}; }
  virtual Box3 ObjectBox() const { return {}; }
  virtual Point3 PObjRelBox() const { return {}; }
  virtual Point3 DPObjRelBox() const { return {}; }
  virtual IPoint2 ScreenCoord() const { return {}; }
  virtual Point3 UVW(int /*channel*/ = 0) const { return {}; }
  virtual Point3 DUVW(int /*channel*/ = 0) const { return {}; }
  virtual Point3 UVWNormal() const { return {0, 0, 1}; }
  virtual float RayDiam() const { return 0; }
  virtual float RayConeAngle() const { return 0; }

  virtual float CamNearRange() const { return 0; }
  virtual float CamFarRange() const { return 0; }

  // Between camera space and another frame.
  virtual Point3 PointTo(Point3 p, RefFrame) const { return p; }
  virtual Point3 PointFrom(Point3 p, RefFrame) const { return p; }
  virtual Point3 VectorTo(Point3 v, RefFrame) const { return v; }
  virtual Point3 VectorFrom(Point3 v, RefFrame) const { return v; }
};

}  // namespace host
