/*
 * Defines the two pick modes that create the lights, each with a filter for what may be clicked, a
 * shared sun cursor and a text for the command.
 */
#include "glintfx/lights/pick_kinds.h"

#include "desktop/mouse.h"
#include "glintfx/namespace.h"

namespace glintfx {
namespace {

constexpr int kPickModeID = 0x11541;

// Particle systems can share the superclass of meshes, so they are ruled out by name; no object
// passes both filters.
bool IsMesh(Object& object) {
  return object.SuperClassID() == kGeomObjectSuperClass && !common::IsParticleSystem(object);
}

// A small sun, outlined so that it shows on any ground.
desktop::Picture DrawSun(int radius) {
  constexpr int kRays = 8;
  desktop::Picture sun(2 * radius + 1, 2 * radius + 1);
  const desktop::PointF center{radius + 0.5f, radius + 0.5f};
  const auto along = [&](int ray, float share) -> desktop::PointF {
    const float angle = ray * 2 * kPi / kRays;
    return {center.x + share * radius * std::cos(angle),
            center.y + share * radius * std::sin(angle)};
  };
  const auto draw = [&](desktop::Ink ink, float width) {
    sun.StrokeCircle(center, 0.3f * radius, ink, width);
    for (int ray = 0; ray < kRays; ++ray)
      sun.Line(along(ray, 0.55f), along(ray, 0.88f), ink, width);
  };
  // The wide dark strokes go first. The yellow ones cover their middle and leave an edge of (3.5 -
  // 1.5) / 2 = 1 on each side.
  draw({0.f, 0.f, 0.f}, 3.5f);
  draw({1.f, 0.9f, 0.f}, 1.5f);
  return sun;
}

void ShowSunCursor() {
  constexpr int kRadius = 12;
  // Drawn once, at first use. The picture is 25 pixels wide and high, so the hot spot at 12, 12 is
  // its middle pixel.
  static const desktop::Picture sun = DrawSun(kRadius);
  desktop::SetCursor(sun, {kRadius, kRadius});
}

}  // namespace

const common::PickKind kObjectLightPick{kPickModeID, IsMesh, ShowSunCursor, "Create ShineObject"};
const common::PickKind kParticleLightPick{kPickModeID, common::IsParticleSystem, ShowSunCursor,
                                          "Create ShineParticle"};

}  // namespace glintfx
