#include "glintfx/flare/render/elements/reflection.h"

#include <array>

namespace glintfx {
namespace {

using common::AtLeast, common::AtMost, common::FastSin, common::Saturate;

constexpr Color kFrameColor{10, 0, 0};
// The corners of the frame, in radii.
constexpr float kFrameReach = 1.4142136f;

float Norm(float x, float y) { return std::sqrt(x * x + y * y); }

// A shape answers 1 on its outline and 0 in its middle. It fits into the unit circle, and holds the
// circle of its inradius.
struct Circle {
  float Inradius() const { return 1; }
  float operator()(float a, float b) const { return Norm(a, b); }
};

struct Rhombus {
  // A little less than the outline's, so that it holds for the level curves inside as well.
  float Inradius() const { return 0.56f; }
  float operator()(float a, float b) const {
    return (std::abs(a) + std::abs(b)) / (0.8f + 0.2f * std::abs(b));
  }
};

// The outward normals of the sides with b >= 0, each divided by the side's distance from the
// middle. The others mirror them.
struct Polygon {
  std::array<Point2, 5> sides;

  float Inradius() const { return 1 / sides[0].x; }
  float operator()(float a, float b) const {
    float distance = 0;
    for (const Point2 side : sides) distance = AtLeast(distance, side.x * a + side.y * std::abs(b));
    return distance;
  }
};

// In the order of ReflectionShape, from the hexagon on.
constexpr Polygon kPolygons[] = {
    {{{{1.1547005f, 0}, {0.57735026f, 1}, {-0.57735026f, 1}, {-1.1547005f, 0}}}},
    {{{{1.0823922f, 0},
       {0.76536685f, 0.76536685f},
       {0, 1.0823922f},
       {-0.76536685f, 0.76536685f},
       {-1.0823922f, 0}}}},
    {{{{2, 0}, {-1, 1.7320509f}}}},
    {{{{1.236068f, 0}, {0.38196614f, 1.1755705f}, {-1, 0.72654253f}}}},
    {{{{1.1099163f, 0}, {0.6920215f, 0.86776745f}, {-0.24697961f, 1.0820884f}, {-1, 0.48157462f}}}},
    {{{{1.0641778f, 0},
       {0.8152075f, 0.68404025f},
       {0.18479253f, 1.0480106f},
       {-0.5320889f, 0.921605f},
       {-1, 0.36397022f}}}},
};

// An image line as a reflection sees it: pixel x lies at origin + (x - nearest) step, in radii from
// its middle, where nearest is the place closest to that middle.
struct Crossing {
  Point2 origin, step;
  float nearest;

  Crossing(const Reflection& reflection, float scaledY, const EdgeStretch& m) {
    const float dy = scaledY - reflection.center.y, radius = reflection.radius;
    const float dx = -dy * m.xy * (m.xx + m.yy) / (m.xx * m.xx + m.xy * m.xy);
    origin = {(m.xx * dx + m.xy * dy) / radius, (m.xy * dx + m.yy * dy) / radius};
    step = {m.xx / radius, m.xy / radius};
    nearest = reflection.center.x + dx;
  }
  Point2 At(int x) const {
    const float steps = static_cast<float>(x) - nearest;
    return {origin.x + steps * step.x, origin.y + steps * step.y};
  }
  // In pixels; negative where the line misses that circle.
  float Chord(float radii) const {
    return HalfChord(radii, Norm(origin.x, origin.y)) / Norm(step.x, step.y);
  }
  // Whole lanes that hold all pixels within these radii.
  Span Around(float radii, int width) const {
    return Span{0, width}.Around(nearest, Chord(radii)).WholeLanes();
  }
  // The whole lanes of a span that hold only such pixels.
  Span Inside(float radii, Span span) const {
    const float chord = Chord(radii) - kLanes;
    return span.Between(nearest - chord, nearest + chord).WholeLanes();
  }
};

inline float InnerLevel(const Reflection& it, float inward) {
  const float slope = (it.middleDepth - it.rimDepth) / (1 - it.rimWidth);
  return it.rimDepth + slope * (inward - it.rimWidth);
}

inline Color Shade(const Reflection& it, float inward) {
  const float acrossRim = inward / it.rimWidth, hump = FastSin(kPi * acrossRim);
  const float rim = AtMost(hump + acrossRim * (it.rimDepth - hump), 1);
  const float blend = Saturate((inward - it.blendStart) / it.blendWidth);
  const float soft = FastSin(kPi / 2 * Saturate(inward / it.blurWidth));

  const float level = (acrossRim > 1 ? InnerLevel(it, inward) : rim) * soft * soft;
  const float share = acrossRim > 1 ? 1 : acrossRim > 0.4f ? blend : 0;
  return (it.outerColor + (it.innerColor - it.outerColor) * share) * (inward >= 0 ? level : 0);
}

inline float Light(const LensLighting& light, Point2 p) {
  const float r = Norm(p.x + light.offset.x, p.y + light.offset.y) * (1 / light.size);
  const float fall = r * (1 / light.coreRadius), left = AtLeast(1 - r, 0);
  const float core = (light.depth + light.rise * (1 - fall) * (1 - fall)) * (1 - light.drop * fall);
  const float halo = light.depth * left * left;
  return light.selfIllumination + (r < AtMost(light.coreRadius, 1) ? core : halo);
}

template <class Shape>
void DrawShape(const Reflection& it, const Crossing& line, Shape shape, ColorRow& row) {
  const auto draw = [&](Span span, auto shade) {
    ForEachPixel(span, [&row, it, line, shape, shade](int x) {
      const Point2 p = line.At(x);
      const float inward = 1 - shape(it.turn.Along(p.x, p.y), it.turn.Across(p.x, p.y));
      row.Add(x, shade(it, inward) * Light(it.lighting, p));
    });
  };
  const Span all = line.Around(1, row.Width());
  row.Include(all);

  // Most of a large reflection lies inside its rim and its blur, where it costs a third as much.
  Span middle = line.Inside((1 - std::max(it.rimWidth, it.blurWidth)) * shape.Inradius(), all);
  if (middle.Empty()) middle = {all.end, all.end};
  draw(middle,
       [](const Reflection& r, float inward) { return r.innerColor * InnerLevel(r, inward); });
  for (const Span side : {Span{all.begin, middle.begin}, Span{middle.end, all.end}}) {
    draw(side, [](const Reflection& r, float inward) { return Shade(r, inward); });
  }
}

void DrawFrame(const Reflection& it, const Crossing& line, ColorRow& row) {
  const Span span = line.Around(kFrameReach, row.Width());
  row.Include(span);
  for (int x = span.begin; x < span.end; ++x) {
    const Point2 p = line.At(x);
    const float pixelsInside = (1 - std::max(std::abs(p.x), std::abs(p.y))) * it.radius;
    if (pixelsInside >= 0 && pixelsInside < 1) row.Set(x, kFrameColor);
  }
}

}  // namespace

float Reflection::VerticalReach(const EdgeStretch& m) const {
  // The length of the second row of the inverse matrix.
  return kFrameReach * radius * Norm(m.xx, m.xy) / std::abs(m.xx * m.yy - m.xy * m.xy);
}

void Reflection::Draw(float scaledY, const EdgeStretch& stretch, ColorRow& row) const {
  const Crossing line(*this, scaledY, stretch);
  if (shape == ReflectionShape::Circular) {
    DrawShape(*this, line, Circle{}, row);
  } else if (shape == ReflectionShape::Rhombic) {
    DrawShape(*this, line, Rhombus{}, row);
  } else {
    DrawShape(*this, line, kPolygons[Index(shape) - Index(ReflectionShape::Hexagon)], row);
  }
  if (isFramed) DrawFrame(*this, line, row);
}

}  // namespace glintfx
