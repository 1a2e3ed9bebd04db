/*
 * Draws a particle as lines through its position, turned by a rotation that is worked out again
 * from the slot at each drawing and so needs no storage.
 */
#include "emberveil/zadav/flakes.h"

#include "desktop/system.h"
#include "host/sdk/noise.h"

namespace emberveil {

Matrix3 ParticleTumble(int slot) {
  // Seeding first makes the three draws below repeat for the same slot. It also restarts the
  // sequence that other users of host::rand draw from.
  host::srand(static_cast<std::uint32_t>(Perm(slot) + 1) * static_cast<std::uint32_t>(-1922406980));
  // Spans a full turn either way: a draw of 0 gives -2 pi, and kRandMax gives 2 pi.
  const auto angle = [] { return 2 * kPi * (2 * static_cast<float>(host::rand()) / kRandMax - 1); };
  return EulerMatrix({angle(), angle(), angle()});
}

bool ZAdavDisplay::DrawParticle(GraphicsWindow& gw, const ParticleSys& parts, int i) {
  // The three axes, and the diagonals of a box of half their length.
  static constexpr Point3 kArms[] = {{1, 0, 0},          {0, 1, 0},           {0, 0, 1},
                                     {0.5f, 0.5f, 0.5f}, {-0.5f, 0.5f, 0.5f}, {0.5f, -0.5f, 0.5f},
                                     {0.5f, 0.5f, -0.5f}};
  const Matrix3 tumble = ParticleTumble(i);
  const float size = owner_.ParticleSize(0, i);
  for (const Point3& unitArm : kArms) {
    const Point3 arm = VectorTransform(tumble, unitArm) * size;
    const Point3 line[] = {parts.points[i] - arm, parts.points[i] + arm};
    gw.polyline(line, false);
  }
  return desktop::IsEscapeDown();
}

}  // namespace emberveil
