/*
 * Traces batches of rays from the camera and shades what they meet into fragments. SampleCentres
 * handles a run of pixels in a row, with one ray for each. Gather starts from a pixel's finished
 * centre, adds samples at the offsets and the surfaces behind see-through ones, and merges them by
 * instance. The vectors are members so that their storage is used again. The context must be set
 * to the pixel before Shade runs.
 */
#include "host/render/sampler.h"

#include "host/render/materials.h"

namespace host {
namespace {

// With the centre, a turned square lattice of 17 points. No two share a row or a column, so an edge
// that is nearly level or upright gets every step of coverage. The nearest come first, since a
// fragment keeps the geometry of its first sample.
constexpr auto kOffsets = [] {
  constexpr IPoint2 kQuadrant[] = {{1, 4}, {5, 3}, {2, 8}, {6, 7}};
  constexpr float kCells = 17;
  std::array<Point2, 4 * std::size(kQuadrant)> offsets;
  auto out = offsets.begin();
  for (IPoint2 p : kQuadrant) {
    // Four quarter turns of each point: (1, 4) gives (-4, 1), (-1, -4) and (4, -1), in 17ths of a
    // pixel. The largest step is 8/17, so a sample stays within half a pixel of the centre.
    for (int turn = 0; turn < 4; ++turn, p = {-p.y, p.x}) *out++ = {p.x / kCells, p.y / kCells};
  }
  return offsets;
}();

Point3 NormalAt(const FaceNormals& normals, const RayHit& hit) {
  if (!normals.smooth) return normals.flat;
  const auto& [a, b, c] = normals.corners;
  // Corner 0 gets the weight that is left: u = v = 0.25 leaves it 0.5. The weighted sum is shorter
  // than a unit vector where the corners differ.
  return Normalize((1 - hit.u - hit.v) * a + hit.u * b + hit.v * c);
}

}  // namespace

void Sampler::TraceDirections() {
  worldDirs_.resize(dirs_.size());
  // NearestOfEach writes one hit for each direction and does not grow the span, so the sizes must
  // match.
  hits_.resize(dirs_.size());
  std::ranges::transform(dirs_, worldDirs_.begin(), [toWorld = view_.camToWorld](Point3 dir) {
    return VectorTransform(toWorld, dir);
  });
  world_.Surfaces().NearestOfEach(view_.camToWorld.GetTrans(), worldDirs_, hits_);
}

inline void Sampler::Shade(Fragment& fragment, Point3 dir, const RayHit& hit) {
  if (!hit) {
    // Without an instance, a fragment counts as background from here on.
    fragment = {.dir = dir, .color = background_};
    return;
  }
  const Instance& instance = world_.Instances()[hit.mesh];
  const FaceNormals& normals = instance.normals[hit.face];
  // The flat normal decides the side, as a smoothed one can lean the other way near an outline.
  const bool backFace = DotProd(normals.flat, dir) > 0;
  const Point3 normal = NormalAt(normals, hit);
  fragment = {&instance, hit, dir, backFace ? -normal : normal, backFace};
  fragment.share = instance.opacity;

  context_.SetFragment(fragment);
  if (Mtl* material = instance.material.get()) {
    // The output is shared between calls, so a value that this material leaves alone must not come
    // from the one before.
    context_.out.Reset();
    material->Shade(context_);
    fragment.color = context_.out.c;
    fragment.effectsID = static_cast<std::uint8_t>(context_.out.gbufId);
  } else {
    fragment.color = StandardSurface{.diffuse = instance.wireColor}.Shade(context_);
  }
}

void Sampler::SampleCentres(IPoint2 first, std::span<Fragment> fronts) {
  const int count = static_cast<int>(fronts.size());
  dirs_.resize(count);
  for (int i = 0; i < count; ++i) {
    dirs_[i] = view_.DirectionTo({float(first.x + i), float(first.y)});
  }
  TraceDirections();
  for (int i = 0; i < count; ++i) {
    context_.SetPixel({first.x + i, first.y});
    Shade(fronts[i], dirs_[i], hits_[i]);
  }
}

std::span<const Fragment> Sampler::Supersample(IPoint2 pixel, const Fragment& centre) {
  return Gather(pixel, centre, kOffsets);
}

std::span<const Fragment> Sampler::Gather(IPoint2 pixel, const Fragment& centre,
                                          std::span<const Point2> offsets) {
  dirs_.clear();
  for (const Point2 offset : offsets) {
    dirs_.push_back(view_.DirectionTo({pixel.x + offset.x, pixel.y + offset.y}));
  }
  TraceDirections();

  context_.SetPixel(pixel);
  // The centre is read after this, so it must not lie in fragments_ itself.
  fragments_.clear();
  AddSample(centre);
  for (std::size_t i = 0; i < offsets.size(); ++i) {
    Fragment front;
    Shade(front, dirs_[i], hits_[i]);
    AddSample(front);
  }

  // The shares of a sample add up to 1, so dividing by their number, 17 with the offsets or 1
  // without, keeps the pixel's sum at 1.
  for (Fragment& fragment : fragments_) fragment.share /= offsets.size() + 1;
  std::ranges::sort(fragments_, {}, [](const Fragment& fragment) {
    // Background has no distance and goes last, at infinity. The mesh number settles ties, which
    // the sort would otherwise leave in no fixed order.
    return std::pair(fragment.instance ? fragment.hit.t : RaySpan{}.to, fragment.hit.mesh);
  });
  return fragments_;
}

void Sampler::AddSample(const Fragment& front) {
  Add(front, front.share);
  if (front.share == 1) return;

  // A front share of 0.6 leaves 0.4; a layer of opacity 0.5 then takes 0.2 and leaves 0.2 for what
  // lies behind it.
  float uncovered = 1 - front.share;
  const auto addBehind = [&](const RayHit& hit) {
    // The ray can meet the front object again at its far side, but its opacity counts once.
    if (hit.mesh == front.hit.mesh) return;
    Fragment layer;
    Shade(layer, front.dir, hit);
    Add(layer, uncovered * layer.share);
    uncovered *= 1 - layer.share;
  };
  const Ray ray{view_.camToWorld.GetTrans(), VectorTransform(view_.camToWorld, front.dir)};
  // When the walk returns false, an empty hit makes Shade give the background, which takes what is
  // still uncovered.
  if (!world_.WalkLayers(ray, front.hit, std::ref(addBehind))) addBehind({});
}

// A fragment's colour is the running mean of its samples, which leaves an even colour exact.
void Sampler::Add(const Fragment& fragment, float share) {
  // Put this way round, the test drops a NaN too, and the division below never meets a zero share.
  if (!(share > 0)) return;
  const auto known = std::ranges::find(fragments_, fragment.instance, &Fragment::instance);
  if (known == fragments_.end()) {
    fragments_.emplace_back(fragment).share = share;
  } else {
    known->share += share;
    // The share already includes the new sample: a colour of 1 with share 1, joined by 0 with
    // share 1, moves by -1 x 1/2 to 0.5.
    known->color += (fragment.color - known->color) * (share / known->share);
  }
}

}  // namespace host
