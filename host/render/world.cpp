/*
 * Holds one instance for each node that can be rendered and refills them all for every field. The
 * constructor fixes the list, so an index into it is the render id that ray hits carry. Update
 * then drops the last field's data, measures the memory and has Place fill the instances one by
 * one, before the ray scene is committed for queries. Normals are kept in camera space and the ray
 * scene in world space, so IntersectWorld converts its ray before WalkLayers follows it through
 * the see-through instances.
 */
#include "host/render/world.h"

#include <malloc.h>

#include "host/render/memory.h"

namespace host {
namespace {

// What the ray scene holds for a triangle, its share of the tree included: Embree's buffers and
// tree were measured at 70 to 90 bytes a triangle, and the estimate stays below them.
constexpr std::uint64_t kRaySceneBytesPerFace = 64;

// Of the largest coordinate: some two hundred times a float's precision.
constexpr float kRelativeTolerance = 2e-5f;

GeomObject* RenderableOf(const INode& node) {
  auto* object = dynamic_cast<GeomObject*>(node.GetObjectRef());
  return object && object->IsRenderable() && !node.IsHidden() ? object : nullptr;
}

// The cofactors map normals as the inverse transpose does, and exist for a flattened object too.
Matrix3 NormalMatrix(const Matrix3& m) {
  // Under a mirroring matrix the cross products point the wrong way. Scaling x by -1 gives a first
  // row of (1, 0, 0), which would leave an x normal unturned on a mirrored surface; the sign makes
  // it (-1, 0, 0).
  const float side = m.Determinant() < 0 ? -1 : 1;
  return {side * CrossProd(m.GetRow(1), m.GetRow(2)), side * CrossProd(m.GetRow(2), m.GetRow(0)),
          side * CrossProd(m.GetRow(0), m.GetRow(1))};
}

std::vector<FaceNormals> CameraNormals(const Mesh& mesh, const Matrix3& objToCam) {
  const auto map = [toCam = NormalMatrix(objToCam)](Point3 normal) {
    const Point3 mapped = Normalize(VectorTransform(toCam, normal));
    // A normal that cannot be normalized becomes the zero vector, so no NaN goes on into shading.
    return IsFinite(mapped) ? mapped : Point3{};
  };
  std::vector<FaceNormals> normals(mesh.faces.size());
  for (std::size_t i = 0; i < normals.size(); ++i) {
    const auto& [a, b, c] = mesh.renderNormals[i];
    // Smoothness is decided on the normals before mapping, so rounding in the map cannot make a
    // flat face count as smooth.
    normals[i] = {map(mesh.FaceNormal(i)), {map(a), map(b), map(c)}, a != b || a != c};
  }
  return normals;
}

template <class T>
std::uint64_t BytesOf(const std::vector<T>& items) {
  return items.capacity() * sizeof(T);
}

// What an instance will hold once its mesh is placed.
std::uint64_t PlacedBytes(const Mesh& mesh) {
  // Place asks before the normals and the ray scene's share exist, so these are reckoned from the
  // counts. The sizeof does not evaluate its operand, which makes renderNormals[0] valid while
  // that vector is still empty.
  const std::uint64_t faces = mesh.faces.size();
  return BytesOf(mesh.verts) + BytesOf(mesh.faces) + BytesOf(mesh.tVerts) + BytesOf(mesh.tvFaces) +
         faces * (sizeof(FaceNormals) + sizeof(mesh.renderNormals[0]) + kRaySceneBytesPerFace) +
         mesh.verts.size() * sizeof(Point3);
}

float LargestCoordinate(std::span<const Point3> points) {
  float largest = 0;
  for (const Point3 p : points) {
    // One stray vertex out of reach would otherwise inflate the tolerance of the whole instance.
    // With a largest coordinate of 1000 the tolerance is 0.02; without any usable point it is 0.
    if (!RayScene::IsInReach(p)) continue;
    largest = std::max({largest, std::abs(p.x), std::abs(p.y), std::abs(p.z)});
  }
  return largest;
}

}  // namespace

bool IsExcluded(const ObjLightDesc& light, const INode& node, std::uint32_t affect) {
  const NameTab* list = light.GetExclList();
  return list && list->Excludes(node.GetName(), affect);
}

World::World(std::span<const Ref<INode>> nodes, std::span<ObjLightDesc* const> lights)
    : lights_(lights.begin(), lights.end()) {
  for (const Ref<INode>& node : nodes) {
    // Skipped nodes take no id: if the second of three nodes is hidden, the third gets id 1.
    if (!RenderableOf(*node)) continue;
    Instance& instance = instances_.emplace_back();
    instance.node = node.get();
    instance.nodeID = static_cast<int>(instances_.size()) - 1;
    instance.flags = node->RcvShadows() ? RenderInstance::kReceiveShadows : 0;
    for (ObjLightDesc* light : lights) {
      if (!IsExcluded(*light, *node, NameTab::kAffectIllumination)) {
        instance.lights.push_back(light);
      }
    }
  }
  // The links need a pass of their own, since emplace_back may move the instances while the list
  // grows. The last one gets null.
  for (Instance& instance : instances_) instance.next = GetRenderInstance(instance.nodeID + 1);
  surfaces_.Commit();
}

void World::Update(const CameraView& view, int width, int height) {
  devWidth = width;
  devHeight = height;
  worldToCam = view.worldToCam;
  camToWorld = view.camToWorld;

  // What the last field held goes back before what is available is asked.
  surfaces_ = {};
  for (Instance& instance : instances_) {
    instance.mesh = {};
    instance.normals = {};
  }
  // Freed blocks can stay with the allocator; this returns what it can to the system before the
  // available amount is read.
  malloc_trim(0);
  const std::uint64_t available = AvailableMemory();
  std::uint64_t taken = 0;
  // The amount is read once and held against a running total. Reading it anew for each instance
  // would count the meshes already placed twice.
  for (Instance& instance : instances_) taken = Place(instance, view, taken, available);
  surfaces_.Commit();
}

std::uint64_t World::Place(Instance& instance, const CameraView& view, std::uint64_t taken,
                           std::uint64_t available) {
  INode& node = *instance.node;
  instance.material = node.GetMtl();
  Interval valid = kForever;
  if (instance.material) instance.material->Update(view.time, valid);
  instance.wireColor = node.GetWireColor();
  instance.objectID = static_cast<std::uint16_t>(node.GetGBufID());
  // With 0 as its first argument std::max also answers 0 for a NaN.
  instance.opacity = std::min(std::max(0.f, node.GetVisibility(view.time)), 1.f);

  // An instance that cannot be seen keeps its slot and id but gets an empty mesh. The node is
  // asked again here, as it may have been hidden since the constructor ran.
  GeomObject* object = instance.opacity > 0 ? RenderableOf(node) : nullptr;
  const View meshView{worldToCam, devWidth, devHeight, kPerspective};
  instance.mesh = object ? object->GetRenderMesh(view.time, node, meshView) : Mesh{};
  taken += PlacedBytes(instance.mesh);
  RequireMemory("the meshes of the scene", taken, available, Needed::SoFar);
  instance.mesh.buildRenderNormals();
  instance.box = instance.mesh.BoundingBox();

  const Matrix3 toWorld = node.GetObjTMAfterWSM(view.time);
  instance.objToCam = toWorld * worldToCam;
  instance.camToObj = Inverse(instance.objToCam);
  instance.normals = CameraNormals(instance.mesh, instance.objToCam);
  // The camera's normals stand in for them from here on.
  instance.mesh.renderNormals = {};

  std::vector<Point3> verts = instance.mesh.verts;
  // Only the copy goes to world space; the instance's own mesh stays in object space, where
  // objToCam expects it.
  for (Point3& p : verts) p = p * toWorld;
  instance.tolerance = kRelativeTolerance * LargestCoordinate(verts);
  surfaces_.Add(instance.nodeID, verts, instance.mesh.faces);
  return taken;
}

bool World::WalkLayers(const Ray& ray, RayHit first,
                       const std::function<void(const RayHit&)>& visit) const {
  // Each search starts over, since one that began behind the last hit would miss a floor that a
  // see-through box stands on.
  std::vector<std::uint32_t> passed;
  // The filter turns down whole instances, so the far side of a box already passed is not visited
  // again. Each round adds an id to the list, which bounds the loop by the number of instances.
  const HitFilter isNew = [&](const RayHit& hit) { return !std::ranges::count(passed, hit.mesh); };
  for (RayHit hit = first; hit; hit = surfaces_.Nearest({ray}, isNew)) {
    visit(hit);
    if (instances_[hit.mesh].IsOpaque()) return true;
    passed.push_back(hit.mesh);
  }
  return false;
}

RenderInstance* World::GetRenderInstance(int nodeID) const {
  return nodeID >= 0 && nodeID < std::ssize(instances_) ? &instances_[nodeID] : nullptr;
}

std::optional<ISect> World::IntersectWorld(const Ray& ray, ISectList& transparent) const {
  // The direction is not normalized again, so the same t marks the same point in both spaces.
  const Ray inWorld{ray.p * camToWorld, VectorTransform(camToWorld, ray.dir)};
  std::optional<ISect> opaque;
  const auto record = [&](const RayHit& hit) {
    // Hits arrive nearest first, and see-through ones are appended behind whatever the caller's
    // list already holds.
    const Instance& instance = instances_[hit.mesh];
    (instance.IsOpaque() ? opaque.emplace() : transparent.emplace_back()) = {hit.t, &instance};
  };
  WalkLayers(inWorld, surfaces_.Nearest({inWorld}), std::ref(record));
  return opaque;
}

}  // namespace host
