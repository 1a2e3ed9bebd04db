// Tells which particles a ray from one point, the eye or a light, can meet. Directions are mapped
// to the faces of a cube around that point; each face has a grid over the part that particles
// cover, and each cell lists its particles in the order in which they were given.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "emberveil/shading/cluster_particle.h"

namespace emberveil {

class RayIndex {
 public:
  // Doubles, because seen from a distant light all particles lie in nearly the same direction.
  using Vector = std::array<double, 3>;

  RayIndex() = default;
  RayIndex(ParticleList particles, Point3 source);
  // For parallel rays, which come from a source so far along that unit vector that they cannot be
  // told from diverging ones.
  static RayIndex Parallel(ParticleList particles, Point3 towardSource);

  ParticleList Along(Point3 direction) const {
    return Find({direction.x, direction.y, direction.z});
  }
  ParticleList Through(Point3 point) const { return Find(FromSource(point)); }

 private:
  // A face's coordinates run from -1 to 1.
  struct Range {
    double low = 1, high = -1;
  };
  struct Footprint {
    const ClusterParticle* particle;
    Range u, v;
  };
  // One of a grid's two directions.
  struct Ruler {
    Range range;
    int cells = 0;
    double cellsPerUnit = 0;

    void Divide(int count);
    bool Covers(double x) const { return x >= range.low && x <= range.high; }
    int Cell(double x) const {
      return std::min(static_cast<int>((x - range.low) * cellsPerUnit), cells - 1);
    }
  };
  struct Face {
    Ruler u, v;
    // Cell i lists the particles from starts[i] up to starts[i + 1].
    std::vector<std::uint32_t> starts;
    std::vector<const ClusterParticle*> particles;

    void Fill(std::span<const Footprint> footprints);
    void ChooseGrid(std::span<const Footprint> footprints);
    template <class Visit>
    void ForEachCell(const Footprint& footprint, Visit visit) const;
  };

  RayIndex(ParticleList particles, const Vector& source);

  Vector FromSource(Point3 p) const {
    return {p.x - source_[0], p.y - source_[1], p.z - source_[2]};
  }
  Range Project(const ClusterParticle& particle, int face, int across) const;
  ParticleList Find(const Vector& direction) const;

  Vector source_{};
  // Face 2a looks along axis a, and face 2a + 1 against it.
  std::array<Face, 6> faces_;
};

}  // namespace emberveil
