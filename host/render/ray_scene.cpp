/*
 * Wraps an Embree scene: Add copies meshes in, Commit builds the tree, and the const queries then
 * trace rays through it. Mesh numbers double as Embree's geometry IDs, so a hit names its mesh
 * without a table. Single rays are checked by CanHit and carry a Query, through which a HitFilter
 * can turn hits down; NearestOfEach traces packets of 16 with neither. The scenes share one
 * device, and its failures come out of the constructor, Add and Commit as bad_alloc.
 */
#include "host/render/ray_scene.h"

#include <embree3/rtcore.h>

#include <new>

namespace host {
namespace {

static_assert(RayHit::kNoMesh == RTC_INVALID_GEOMETRY_ID);

constexpr std::size_t kPacketSize = 16;

// It works on the caller's thread, so the same triangles always give the same tree. It is never
// released: that would lift the limit, and start the library's workers while the process exits.
RTCDevice Device() {
  static const RTCDevice device = rtcNewDevice("threads=1");
  return device;
}

// We pass nothing that it could refuse, so a failure means that memory has run out.
void ThrowOnFailure() {
  // Reading the error also clears it, so an old failure is not blamed on a later call.
  if (!Device() || rtcGetDeviceError(Device()) != RTC_ERROR_NONE) throw std::bad_alloc();
}

template <class T>
std::span<T> NewBuffer(RTCGeometry geometry, RTCBufferType type, RTCFormat format,
                       std::size_t count) {
  // Embree owns this memory, so the span lasts no longer than the geometry. The stride is
  // sizeof(T), so T must be laid out as the format says.
  void* data = rtcSetNewGeometryBuffer(geometry, type, 0, format, sizeof(T), count);
  ThrowOnFailure();
  return {static_cast<T*>(data), count};
}

// The state of a query for one ray.
struct Query : RTCIntersectContext {
  // Just a reference is kept, so the filter must outlive the query. An empty filter leaves the
  // callback unset, and hits then cost no extra call.
  explicit Query(const HitFilter& hitFilter) : counts(hitFilter) {
    rtcInitIntersectContext(this);
    if (counts) filter = Filter;
  }

  static void Filter(const RTCFilterFunctionNArguments* args) {
    const RTCHit hit = rtcGetHitFromHitN(args->hit, args->N, 0);
    const float t = RTCRayN_tfar(args->ray, args->N, 0);
    // Embree hands back the context it was given, which is the base of this Query, so the cast
    // reaches the filter. Single rays come with N = 1, hence slot 0; clearing its flag makes the
    // search go on past the hit.
    if (!static_cast<Query*>(args->context)->counts({hit.geomID, hit.primID, t, hit.u, hit.v})) {
      args->valid[0] = 0;
    }
  }

  const HitFilter& counts;
};

// A NaN fails every one of these comparisons, so a ray or span that holds one is refused too.
bool CanHit(const RaySpan& span) {
  return RayScene::IsInReach(span.ray.p) && RayScene::IsInReach(span.ray.dir) && span.from >= 0 &&
         span.from <= span.to;
}

RTCRay ToRTCRay(const RaySpan& span) {
  const auto& [p, dir] = span.ray;
  return {p.x, p.y, p.z, span.from, dir.x, dir.y, dir.z, /*time*/ 0, span.to, /*mask*/ ~0u};
}

}  // namespace

RayScene::RayScene() : scene_(Device() ? rtcNewScene(Device()) : nullptr, rtcReleaseScene) {
  ThrowOnFailure();
  // The robust flag keeps rays from slipping through shared edges. Without the other, Embree would
  // ignore the filter that Query puts in the context.
  rtcSetSceneFlags(scene_.get(), RTC_SCENE_FLAG_ROBUST | RTC_SCENE_FLAG_CONTEXT_FILTER_FUNCTION);
}

void RayScene::Add(std::uint32_t mesh, std::span<const Point3> verts, std::span<const Face> faces) {
  if (faces.empty()) return;
  const std::unique_ptr<RTCGeometryTy, void (*)(RTCGeometry)> geometry(
      rtcNewGeometry(Device(), RTC_GEOMETRY_TYPE_TRIANGLE), rtcReleaseGeometry);
  ThrowOnFailure();

  // The library leaves out every face that has a NaN for a corner.
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  const auto points =
      NewBuffer<Point3>(geometry.get(), RTC_BUFFER_TYPE_VERTEX, RTC_FORMAT_FLOAT3, verts.size());
  std::ranges::transform(verts, points.begin(), [](Point3 p) {
    return IsInReach(p) ? p : Point3{kNaN, kNaN, kNaN};
  });
  const auto corners = NewBuffer<decltype(Face::v)>(geometry.get(), RTC_BUFFER_TYPE_INDEX,
                                                    RTC_FORMAT_UINT3, faces.size());
  std::ranges::transform(faces, corners.begin(), &Face::v);

  rtcCommitGeometry(geometry.get());
  // The scene takes its own reference, so the geometry outlives the pointer here. The number must
  // not be in use in this scene already.
  rtcAttachGeometryByID(scene_.get(), geometry.get(), mesh);
}

void RayScene::Commit() {
  rtcCommitScene(scene_.get());
  ThrowOnFailure();
}

RayHit RayScene::Nearest(const RaySpan& span, const HitFilter& filter) const {
  if (!CanHit(span)) return {};
  Query query(filter);
  RTCRayHit result{ToRTCRay(span), {.geomID = RTC_INVALID_GEOMETRY_ID}};
  rtcIntersect1(scene_.get(), &query, &result);
  // Embree shortens tfar to the nearest hit, so it serves as t. After a miss the ID is still the
  // invalid one, and the result tests false.
  return {result.hit.geomID, result.hit.primID, result.ray.tfar, result.hit.u, result.hit.v};
}

bool RayScene::AnyHit(const RaySpan& span, const HitFilter& filter) const {
  if (!CanHit(span)) return false;
  Query query(filter);
  RTCRay ray = ToRTCRay(span);
  rtcOccluded1(scene_.get(), &query, &ray);
  // Embree reports an occluded ray by setting its tfar to minus infinity.
  return ray.tfar < 0;
}

void RayScene::NearestOfEach(Point3 origin, std::span<const Point3> dirs,
                             std::span<RayHit> hits) const {
  RTCIntersectContext context;
  rtcInitIntersectContext(&context);
  context.flags = RTC_INTERSECT_CONTEXT_FLAG_COHERENT;

  alignas(RTCRayHit16) int active[kPacketSize];
  RTCRayHit16 packet{};
  auto& [ray, hit] = packet;
  std::ranges::fill(ray.org_x, origin.x);
  std::ranges::fill(ray.org_y, origin.y);
  std::ranges::fill(ray.org_z, origin.z);
  std::ranges::fill(ray.mask, ~0u);

  for (std::size_t first = 0; first < dirs.size(); first += kPacketSize) {
    const std::size_t count = std::min(kPacketSize, dirs.size() - first);
    // Tracing overwrites tfar and the IDs, so they are reset for each packet, while the origin and
    // mask carry over. With 20 directions, the second packet has 4 active slots (-1) and 12 that
    // Embree skips (0).
    std::ranges::fill(active, 0);
    std::ranges::fill(ray.tfar, RaySpan{}.to);
    std::ranges::fill(hit.geomID, RTC_INVALID_GEOMETRY_ID);
    for (std::size_t i = 0; i < count; ++i) {
      active[i] = -1;
      ray.dir_x[i] = dirs[first + i].x;
      ray.dir_y[i] = dirs[first + i].y;
      ray.dir_z[i] = dirs[first + i].z;
    }
    rtcIntersect16(active, scene_.get(), &context, &packet);
    for (std::size_t i = 0; i < count; ++i) {
      hits[first + i] = {hit.geomID[i], hit.primID[i], ray.tfar[i], hit.u[i], hit.v[i]};
    }
  }
}

}  // namespace host
