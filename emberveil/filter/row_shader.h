// Draws the clusters and their shadows into the rows of a finished picture.
#pragma once

#include <bitset>
#include <vector>

#include "emberveil/filter/edge_depth.h"
#include "emberveil/filter/screen_squares.h"
#include "emberveil/shading/ray_shader.h"

namespace emberveil {

// Which render ids name a node that takes no shadows from the clusters, asked of the host once a
// field rather than by each worker for each pixel.
class ShadowRefusers {
 public:
  // Nobody refuses.
  ShadowRefusers() = default;
  static ShadowRefusers Ask(const Interface& host);

  bool Refuses(std::uint16_t renderID) const { return refuses_[renderID]; }

 private:
  std::bitset<std::size_t{1} << 16> refuses_;
};

// What all workers on one field share. Each writes only its own rows of the bitmap and its
// channels.
struct FieldJob {
  Bitmap& bitmap;
  const RenderInfo& info;
  int field;
  bool affectAlpha, affectZ;

  const ClusterFrame& frame;
  ScreenSquares squares;
  // The scene's depths as they were before the field.
  DepthAndCoverage scene;
  // Of the surfaces that the clusters shadow.
  ShadowRefusers refusers;
  // Either may be missing.
  std::span<const float> capturedDepth;
  const RenderGlobalContext* context;
};

class RowShader {
 public:
  explicit RowShader(const FieldJob& job);

  // False when the row cannot be read or written.
  bool RenderRow(int y);

 private:
  // A pixel is loaded when something first changes it, so all others come back bit for bit.
  struct Pixel {
    bool loaded = false;
    Color color;
    float alpha, path;
  };
  // The pixel of a hit in the batch, and the shares of its chord that the scene leaves in view.
  struct Landing {
    int x;
    float inFront;
    float besideEdge;  // Behind the front object of an edge pixel, but before what lies behind it.
  };

  Pixel& Touch(int x);
  void ShadowSurfaces();
  void AimRays();
  void ShadeParticleRow(const ScreenSquare& square);
  void Meet(const ScreenSquare& square, int x, const RayApproach& approach);
  void Land(const Hit& hit, int x, Landing& landing) const;
  void CompositeBatch();
  void Composite(const Hit& hit, const Landing& landing);
  void CompositeBehindEdge(const Hit& hit, int x, float opacity);
  void StorePixels();
  float EntryDepth(const Hit& hit, int x) const { return hit.entry * depthPerUnit_[x]; }
  std::size_t Index(int x) const { return job_.scene.Index(x, y_); }

  const FieldJob& job_;
  FilterShadeContext sc_;
  RayShader shader_;
  std::vector<ObjLightDesc*> lights_;

  int y_ = 0;
  std::vector<BMM_Color_64> row_;
  std::vector<Pixel> pixels_;
  std::vector<Segment> rays_;
  // The same rays by coordinate, four pixels to a vector, so that four are tested at once.
  std::vector<float> anchorX_, anchorY_, anchorZ_, dirX_, dirY_, dirZ_;
  // Each ray starts at depth 0.
  std::vector<float> depthPerUnit_;
  HitBatch batch_;
  std::array<Landing, HitBatch::kCapacity> landings_;
};

}  // namespace emberveil
