#include "emberveil/shading/ray_index.h"

#include <numeric>

namespace emberveil {
namespace {

// Allows for the rounding of the single-precision rays that are tested afterwards.
constexpr double kMargin = 1.001;
constexpr double kParallelDistance = 1e11;

constexpr int kMostCellsAcross = 256;
// Large particles are listed in many cells; a grid is coarsened until its lists are this short.
constexpr std::size_t kListingsPerParticle = 8, kSpareListings = 1 << 16;

int Axis(int face, int step = 0) { return (face / 2 + step) % 3; }

}  // namespace

RayIndex::RayIndex(ParticleList particles, Point3 source)
    : RayIndex(particles, Vector{source.x, source.y, source.z}) {}

RayIndex RayIndex::Parallel(ParticleList particles, Point3 towardSource) {
  return {particles, Vector{towardSource.x * kParallelDistance, towardSource.y * kParallelDistance,
                            towardSource.z * kParallelDistance}};
}

RayIndex::RayIndex(ParticleList particles, const Vector& source) : source_(source) {
  std::vector<Footprint> footprints;
  for (int face = 0; face < std::ssize(faces_); ++face) {
    footprints.clear();
    for (const ClusterParticle* particle : particles) {
      if (particle->radius == 0) continue;
      const Range u = Project(*particle, face, Axis(face, 1));
      const Range v = Project(*particle, face, Axis(face, 2));
      if (u.low <= u.high && v.low <= v.high) footprints.push_back({particle, u, v});
    }
    if (!footprints.empty()) faces_[face].Fill(footprints);
  }
}

// With z along the face's axis and x across it, the plane x = u z meets an ellipsoid of centre c
// and shape matrix S where (cx - u cz)^2 <= Sxx - 2 u Sxz + u^2 Szz.
RayIndex::Range RayIndex::Project(const ClusterParticle& particle, int face, int across) const {
  const double sign = face % 2 == 0 ? 1 : -1;
  const Vector centre = FromSource(particle.position);
  const double cx = centre[across], cz = sign * centre[Axis(face)];
  const double hx = particle.heading[across], hz = sign * particle.heading[Axis(face)];

  const double radius = particle.radius * kMargin, elongation = particle.elongation;
  const double round = radius * radius;
  const double extra = round * (std::max(elongation * elongation, 1.0) - 1);
  const double sxx = round + extra * hx * hx, szz = round + extra * hz * hz, sxz = extra * hx * hz;

  if (!(std::abs(cx) - std::sqrt(sxx) <= cz + std::sqrt(szz))) return {};
  const double a = cz * cz - szz;
  // It reaches back to the source's own plane, where its outline has no bounds.
  if (a <= 0) return {-1, 1};
  if (cz < 0) return {};

  const double b = cx * cz - sxz;
  const double root = std::sqrt(
      std::max(0.0, cx * cx * szz + cz * cz * sxx - 2 * cx * cz * sxz + sxz * sxz - sxx * szz));
  return {std::max((b - root) / a, -1.0), std::min((b + root) / a, 1.0)};
}

void RayIndex::Ruler::Divide(int count) {
  cells = count;
  cellsPerUnit = range.high > range.low ? count / (range.high - range.low) : 0;
}

void RayIndex::Face::ChooseGrid(std::span<const Footprint> footprints) {
  for (const Footprint& print : footprints) {
    u.range = {std::min(u.range.low, print.u.low), std::max(u.range.high, print.u.high)};
    v.range = {std::min(v.range.low, print.v.low), std::max(v.range.high, print.v.high)};
  }
  for (int across = kMostCellsAcross;; across /= 2) {
    u.Divide(across);
    v.Divide(across);
    std::size_t listings = 0;
    for (const Footprint& print : footprints) {
      listings += (u.Cell(print.u.high) - u.Cell(print.u.low) + 1) *
                  (v.Cell(print.v.high) - v.Cell(print.v.low) + 1);
    }
    if (listings <= footprints.size() * kListingsPerParticle + kSpareListings) return;
  }
}

template <class Visit>
void RayIndex::Face::ForEachCell(const Footprint& print, Visit visit) const {
  const int left = u.Cell(print.u.low), right = u.Cell(print.u.high);
  for (int row = v.Cell(print.v.low), last = v.Cell(print.v.high); row <= last; ++row) {
    for (int column = left; column <= right; ++column) visit(row * u.cells + column);
  }
}

void RayIndex::Face::Fill(std::span<const Footprint> footprints) {
  ChooseGrid(footprints);
  starts.resize(u.cells * v.cells + 1);
  for (const Footprint& print : footprints) ForEachCell(print, [&](int cell) { ++starts[cell]; });
  // Each start now lies at its cell's end, and comes down as the cell is filled from the back.
  std::partial_sum(starts.begin(), starts.end(), starts.begin());
  particles.resize(starts.back());
  for (auto print = footprints.rbegin(); print != footprints.rend(); ++print) {
    ForEachCell(*print, [&](int cell) { particles[--starts[cell]] = print->particle; });
  }
}

ParticleList RayIndex::Find(const Vector& direction) const {
  const double x = std::abs(direction[0]), y = std::abs(direction[1]), z = std::abs(direction[2]);
  const int axis = x >= y && x >= z ? 0 : y >= z ? 1 : 2;
  const int which = 2 * axis + (direction[axis] < 0);
  const Face& face = faces_[which];

  const double perDepth = 1 / std::abs(direction[axis]);
  const double u = direction[Axis(which, 1)] * perDepth, v = direction[Axis(which, 2)] * perDepth;
  if (!face.u.Covers(u) || !face.v.Covers(v)) return {};
  const int cell = face.v.Cell(v) * face.u.cells + face.u.Cell(u);
  return {face.particles.data() + face.starts[cell], face.particles.data() + face.starts[cell + 1]};
}

}  // namespace emberveil
