/*
 * Compares the candidates that a RayIndex offers for a point with a direct test of every particle.
 * Meets is the plain reference; ExpectFewButAllCandidates aims rays near the particles' edges and
 * demands that no particle met is missing and that the lists stay short. The tests run it for
 * sources at various places and for parallel rays.
 */
#include "emberveil/shading/ray_index.h"

#include <gtest/gtest.h>

#include <random>

namespace emberveil {
namespace {

// Sparks and streaks all around the origin.
class RayIndexTest : public testing::Test {
 protected:
  // The vector gets its full size at once, so the pointers kept in list stay valid. They ascend in
  // address, and every third one, from index 0, is a streak.
  RayIndexTest() : particles(400) {
    for (ClusterParticle& particle : particles) {
      particle = {.position = RandomPoint(), .radius = 3, .heading = Normalize(RandomPoint())};
      if (list.size() % 3 == 0) particle.elongation = 8;
      list.push_back(&particle);
    }
  }

  Point3 RandomPoint() {
    std::uniform_real_distribution<float> coordinate(-100, 100);
    return {coordinate(random), coordinate(random), coordinate(random)};
  }

  // Whether the ray that reaches the point along dir, from that far back, meets the particle.
  static bool Meets(const ClusterParticle& particle, Point3 point, Point3 dir, float length) {
    // Shrinks the part along the heading by the elongation, which turns a streak into a ball: with
    // elongation 8, a part of 16 becomes 2.
    const auto squeezed = [&](Point3 v) {
      return v + particle.heading * (DotProd(v, particle.heading) * (1 / particle.elongation - 1));
    };
    const Point3 p = squeezed(point - particle.position), d = squeezed(dir);
    // Takes the ray's nearest pass to the centre, but looks no further back than the source.
    return Length(p + d * std::max(-DotProd(p, d) / DotProd(d, d), -length)) < particle.radius;
  }

  // Aims at the edges of particles, where an index would first go wrong.
  template <class Arrival>
  void ExpectFewButAllCandidates(const RayIndex& index, Arrival arrival) {
    std::size_t offered = 0;
    for (const ClusterParticle& aim : particles) {
      // A streak ends at 8 * 3 = 24 from its centre and is aimed at 23.2, a spark at 2.9 of 3; the
      // random offset scatters points to both sides of the edge.
      const Point3 point =
          aim.position + aim.heading * (aim.elongation * 2.9f) + RandomPoint() * 0.01f;
      const ParticleList candidates = index.Through(point);
      // The binary search below relies on this order.
      ASSERT_TRUE(std::ranges::is_sorted(candidates));
      offered += candidates.size();
      const Point3 way = arrival(point);
      for (const ClusterParticle* particle : list) {
        if (!Meets(*particle, point, Normalize(way), Length(way))) continue;
        ASSERT_TRUE(std::ranges::binary_search(candidates, particle));
      }
    }
    // An index that offered everything would pass the checks above. Here the average must stay
    // below 400 / 15, that is 26.
    EXPECT_LT(offered / particles.size(), particles.size() / 15);
  }

  std::mt19937 random;
  std::vector<ClusterParticle> particles;
  std::vector<const ClusterParticle*> list;
};

TEST_F(RayIndexTest, OffersWhatARayMeetsInOrderWhereverItsSourceIs) {
  // In the middle of the cloud, at the centre of a streak, outside the cloud, and very far away.
  const Point3 sources[] = {
      {0, 0, 0}, particles[3].position, {150, -150, 40}, {-900000, -1000000, 1500000}};
  for (const Point3 source : sources) {
    ExpectFewButAllCandidates(RayIndex(list, source), [&](Point3 point) { return point - source; });
  }
}

TEST_F(RayIndexTest, ServesParallelRays) {
  for (const Point3 toward : {Point3{0, 0, 1}, Normalize({1, -1, 0.3f})}) {
    ExpectFewButAllCandidates(RayIndex::Parallel(list, toward),
                              [&](Point3) { return toward * -1e6f; });
  }
}

}  // namespace
}  // namespace emberveil
