/*
 * Shades one row at a time in a copy and writes it back. Surfaces are shadowed first, then rays
 * are aimed and tested against the squares' particles, four pixels at once. Hits gather in batch_,
 * with their landings at the same index in landings_, and are shaded and composited when the batch
 * fills and once more at the row's end. Changes pile up in pixels_ as floats until StorePixels.
 * These buffers are reused from row to row, so each worker needs a RowShader of its own.
 */
#include "emberveil/filter/row_shader.h"

#include "common/channel.h"
#include "host/sdk/interface.h"
#include "host/sdk/node.h"

namespace emberveil {
namespace {

using common::Saturate;

constexpr float kWordMax = 65535, kByteMax = 255;
constexpr auto ToWord = common::TruncatedChannel<std::uint16_t>;
constexpr auto ToByte = common::TruncatedChannel<std::uint8_t>;

// The share of a chord that lies before a surface.
float ShareInFront(float entryDepth, float chord, float surfaceDepth) {
  // Depths fall with distance: an entry at -10 with a chord of 4 and a surface at -12 gives (-10 +
  // 12) / 4 = 0.5. The test also turns away a chord that is NaN.
  if (!(chord > 0)) return 0;
  return IsEmptyDepth(surfaceDepth) ? 1 : Saturate((entryDepth - surfaceDepth) / chord);
}

Point3 ScreenToCameraPoint(const RenderInfo& info, Point2 screen, float z) {
  const Ray ray = info.MapScreenToCamRay(screen);
  // The factor is how far along the ray the plane at z lies: from the origin with direction (0.5,
  // 0, -1), a z of -10 is 10 steps away, at x = 5.
  const Point3 point = ray.p + ray.dir * ((z - ray.p.z) / ray.dir.z);
  return {point.x, point.y, z};
}

Point2 PixelCentre(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

constexpr int kLanes = 4;
// Room for every pixel of a row in whole vectors.
std::size_t InVectors(int width) {
  // A width of 10 gives 12.
  return static_cast<std::size_t>((width + kLanes - 1) / kLanes * kLanes);
}

}  // namespace

ShadowRefusers ShadowRefusers::Ask(const Interface& host) {
  ShadowRefusers refusers;
  // Covers all 65536 ids, so Refuses needs no range check. An id without a node refuses nothing.
  for (std::size_t id = 0; id < refusers.refuses_.size(); ++id) {
    const INode* node = host.GetINodeFromRenderID(static_cast<int>(id));
    refusers.refuses_[id] = node && !node->RcvShadows();
  }
  return refusers;
}

RowShader::RowShader(const FieldJob& job)
    : job_(job),
      sc_(job.info, job.field),
      shader_(job.frame, sc_),
      row_(job.scene.width),
      pixels_(job.scene.width),
      rays_(job.scene.width),
      anchorX_(InVectors(job.scene.width)),
      anchorY_(InVectors(job.scene.width)),
      anchorZ_(InVectors(job.scene.width)),
      dirX_(InVectors(job.scene.width)),
      dirY_(InVectors(job.scene.width)),
      dirZ_(InVectors(job.scene.width)),
      depthPerUnit_(job.scene.width) {
  shader_.SetGlobalContext(job.context);
  for (const LightBlockers& blockers : job.frame.Blockers()) lights_.push_back(blockers.light);
}

// The order matters. Index reads y_, so it is set first; shadows darken the surface before
// particles are laid over it; rays must be aimed before the squares are tested; and the last,
// part-filled batch must be composited before the pixels are stored.
bool RowShader::RenderRow(int y) {
  y_ = y;
  if (!job_.bitmap.GetPixels(0, y, row_)) return false;
  if (job_.frame.ShadowsSurfaces()) ShadowSurfaces();
  AimRays();
  job_.squares.ForEachOnRow(y, [this](const ScreenSquare& square) { ShadeParticleRow(square); });
  CompositeBatch();
  StorePixels();
  return job_.bitmap.PutPixels(0, y, row_);
}

RowShader::Pixel& RowShader::Touch(int x) {
  Pixel& pixel = pixels_[x];
  if (!pixel.loaded) {
    const BMM_Color_64 c = row_[x];
    pixel = {true, {c.r / kWordMax, c.g / kWordMax, c.b / kWordMax}, c.a / kWordMax, 0};
  }
  return pixel;
}

void RowShader::ShadowSurfaces() {
  const std::vector<std::uint16_t>& renderIDs = job_.bitmap.Channels().renderID;
  for (int x = 0; x < job_.scene.width; ++x) {
    const float depth = job_.scene.depth[Index(x)];
    if (IsEmptyDepth(depth)) continue;
    if (!renderIDs.empty() && job_.refusers.Refuses(renderIDs[Index(x)])) continue;
    Color left = kWhite;
    const Point3 point = ScreenToCameraPoint(job_.info, PixelCentre(x, y_), depth);
    // A white result is skipped, so that the pixel stays unloaded and keeps its exact value.
    if (shader_.SurfaceShadow(point, lights_, left) && left != kWhite) Touch(x).color *= left;
  }
}

// Only where a square will need them.
void RowShader::AimRays() {
  // Without squares the range stays empty and no ray is aimed.
  int left = job_.scene.width, right = 0;
  job_.squares.ForEachOnRow(y_, [&](const ScreenSquare& square) {
    left = std::min(left, square.left);
    right = std::max(right, square.right);
  });
  for (int x = left; x < right; ++x) {
    const Ray toViewer = job_.info.MapScreenToWorldRay(PixelCentre(x, y_), job_.field);
    rays_[x] = {.anchor = toViewer.p, .dir = -toViewer.dir};
    anchorX_[x] = rays_[x].anchor.x, anchorY_[x] = rays_[x].anchor.y;
    anchorZ_[x] = rays_[x].anchor.z;
    dirX_[x] = rays_[x].dir.x, dirY_[x] = rays_[x].dir.y, dirZ_[x] = rays_[x].dir.z;
    // The camera depth gained per unit of ray: at -0.8, a hit that enters at 10 lies at depth -8.
    depthPerUnit_[x] = VectorTransform(job_.frame.WorldToCam(), rays_[x].dir).z;
  }
}

[[gnu::always_inline]] inline void RowShader::Meet(const ScreenSquare& square, int x,
                                                   const RayApproach& approach) {
  const Hit* hit = shader_.Meet(*square.particle, rays_[x], approach, batch_);
  if (!hit) return;
  // The hit was just added last, so its landing takes the same index. CompositeBatch walks both in
  // step.
  Landing& landing = landings_[batch_.Size() - 1];
  Land(*hit, x, landing);
  // A hidden hit matters only for its depth.
  if (landing.inFront == 0 && landing.besideEdge == 0 && !job_.affectZ) batch_.DropLast();
  // Emptied as soon as it is full, so that landings_ has room for the next hit.
  if (batch_.IsFull()) CompositeBatch();
}

// Four pixels at a time from the vector that holds the first.
void RowShader::ShadeParticleRow(const ScreenSquare& square) {
  using common::Float4;
  for (int first = square.left / kLanes * kLanes; first < square.right; first += kLanes) {
    const auto load = [&](const std::vector<float>& column) {
      return Float4::Load(&column[static_cast<std::size_t>(first)]);
    };
    const auto four =
        FourRayApproach::Of(*square.particle, {load(anchorX_), load(anchorY_), load(anchorZ_)},
                            {load(dirX_), load(dirY_), load(dirZ_)});
    const FourApproachLanes lanes(four);
    for (int i = 0; i < kLanes; ++i) {
      const int x = first + i;
      // The vector may reach past the square, where lanes can hold stale rays or padding, so those
      // are dropped.
      if (x >= square.left && x < square.right && lanes.Meets(i)) Meet(square, x, lanes[i]);
    }
  }
}

inline void RowShader::Land(const Hit& hit, int x, Landing& landing) const {
  const std::size_t i = Index(x);
  const float depth = EntryDepth(hit, x);
  landing = {x, ShareInFront(depth, hit.chord, job_.scene.depth[i]), 0};
  if (IsPartlyCovered(job_.scene.coverage[i])) {
    const float behind =
        job_.capturedDepth.empty() ? DepthBehindEdge(job_.scene, x, y_) : job_.capturedDepth[i];
    // With entry -10, chord 4, scene -11 and behind -13, inFront is 0.25 and this is 0.75 - 0.25 =
    // 0.5. The depth behind may turn out nearer than the scene's, hence the floor at 0.
    landing.besideEdge = std::max(ShareInFront(depth, hit.chord, behind) - landing.inFront, 0.f);
  }
}

void RowShader::CompositeBatch() {
  shader_.ShadeHits(batch_);
  const Landing* landing = landings_.data();
  for (const Hit& hit : batch_.Hits()) Composite(hit, *landing++);
  batch_.Clear();
}

inline void RowShader::Composite(const Hit& hit, const Landing& landing) {
  const float opacity = hit.Opacity();
  if (job_.affectZ) {
    // The job's depths are a copy in this case, so what earlier hits wrote to the channel does not
    // count.
    const float scene = job_.scene.depth[Index(landing.x)], entry = EntryDepth(hit, landing.x);
    const bool keepsScene = opacity == 0 && !IsEmptyDepth(scene) && entry < scene;
    job_.bitmap.Channels().z[Index(landing.x)] = keepsScene ? scene : entry;
  }
  if (const float beside = landing.besideEdge * opacity; beside > 0) {
    CompositeBehindEdge(hit, landing.x, beside);
  }
  if (const float seen = landing.inFront * opacity; seen > 0) {
    Pixel& pixel = Touch(landing.x);
    pixel.color = hit.Over(pixel.color, seen);
    pixel.alpha += seen;
    pixel.path += seen;
  }
}

// The particle changes what lies behind the front object, which shows where that does not cover.
void RowShader::CompositeBehindEdge(const Hit& hit, int x, float opacity) {
  // Changed in place, so that the next particle behind this edge builds on the result.
  Color24& stored = job_.bitmap.Channels().background[Index(x)];
  const Color before{stored.r / kByteMax, stored.g / kByteMax, stored.b / kByteMax};
  Color after = hit.Over(before, opacity);
  after.ClampMinMax();
  stored = {ToByte(after.r), ToByte(after.g), ToByte(after.b)};

  // A coverage of 204 leaves 0.2, so a background that goes from 0.5 to 0.8 brightens the pixel by
  // 0.06.
  const float uncovered = 1 - job_.scene.coverage[Index(x)] / kByteMax;
  Pixel& pixel = Touch(x);
  pixel.color += (after - before) * uncovered;
  pixel.alpha += opacity * uncovered;
  pixel.path += opacity * uncovered;
}

void RowShader::StorePixels() {
  const std::optional<Darkening>& darkening = job_.frame.GetDarkening();
  for (std::size_t x = 0; x < pixels_.size(); ++x) {
    Pixel& pixel = pixels_[x];
    // Clears the flag for the next row as it reads it.
    if (!std::exchange(pixel.loaded, false)) continue;
    if (darkening) {
      // Clamped first, so a colour of 1.6 darkened by half ends at 0.5, not 0.8.
      pixel.color.ClampMinMax();
      pixel.color *= darkening->At(pixel.path);
    }
    row_[x] = {ToWord(pixel.color.r), ToWord(pixel.color.g), ToWord(pixel.color.b),
               job_.affectAlpha ? ToWord(pixel.alpha) : row_[x].a};
  }
}

}  // namespace emberveil
