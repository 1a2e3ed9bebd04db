// What the scene says about one source of a flare, before the flare's own settings act on it.
#pragma once

#include <optional>

#include "glintfx/namespace.h"
#include "host/sdk/bitmap.h"

namespace glintfx {

// The strength of a source that has none of its own, and of a light of multiplier 1.
inline constexpr float kNeutralStrength = 0.5f;

// Screen positions and motions are made whole by adding a half and truncating toward zero.
constexpr IPoint2 ToPixels(Point2 p) { return {TruncToInt(p.x + 0.5f), TruncToInt(p.y + 0.5f)}; }

struct SourceSeed {
  Point2 screen;
  Point3 cameraPos;
  // Surfaces nearer than this camera-space z cover the source.
  float depth = 0;
  float strength = kNeutralStrength;
  Color color = kWhite;
  // Of stars, random streaks and reflections, in degrees.
  float rotation = 0;
  // The length of its motion blur; none when both are 0.
  IPoint2 motion;
  // Its pixel, where that is not the screen position made whole.
  std::optional<IPoint2> pixel;

  IPoint2 Pixel() const { return pixel ? *pixel : ToPixels(screen); }
};

// Motion is measured from this time on.
constexpr TimeValue FrameBefore(TimeValue t) {
  return std::max(t, kTimeNegInfinity + GetTicksPerFrame()) - GetTicksPerFrame();
}

// The camera as it stands in one field.
struct FieldCamera {
  const RenderInfo& info;
  int field = 0;

  SourceSeed SeedAt(Point3 world) const {
    const Point3 p = world * info.worldToCam[field];
    return {.screen = info.MapCamToScreen(p), .cameraPos = p, .depth = p.z};
  }
  // A parallel view sees behind itself too.
  bool IsBehind(const SourceSeed& seed) const {
    return info.projType == kPerspective && seed.depth >= 0;
  }
  // The camera's own motion does not count.
  IPoint2 Motion(const SourceSeed& seed, Point3 worldBefore, float factor) const {
    const Point2 moved = seed.screen - info.MapWorldToScreen(worldBefore, field);
    return ToPixels({moved.x * factor, moved.y * factor});
  }
};

}  // namespace glintfx
