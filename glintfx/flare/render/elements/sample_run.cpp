#include "glintfx/flare/render/elements/sample_run.h"

namespace glintfx {

SampleRun::SampleRun(const SourceScale& source, int y, Span columns)
    : dy(source.Below(y)),
      size_(source.size),
      firstColumn_(columns.begin),
      count_(columns.end - columns.begin) {
  ForEachPixel(
      All(), [this, first = firstColumn_, center = source.center.x, dy = dy, size = size_](int i) {
        dx[i] = static_cast<float>(first + i) - center;
        r[i] = std::sqrt(dx[i] * dx[i] + dy * dy) / size;
      });
  for (float* plane : {value, paleness, density, brightness, red, green, blue})
    std::fill_n(plane, count_, 0.f);
}

Span SampleRun::Beside(Heading streak, float width) const {
  // The crossing of a nearly level streak lies too far away to be computed well.
  constexpr float kLevel = 1e-3f;
  if (std::abs(streak.sin) >= kLevel)
    return Around(dy * streak.cos / streak.sin, width / std::abs(streak.sin));
  const float first = streak.Across(dx[0], dy), last = streak.Across(dx[count_ - 1], dy);
  return std::min(first, last) < width && std::max(first, last) > -width ? All() : Span{};
}

void SampleRun::Resolve(common::Hsv source, ColorRow& row) const {
  const auto positive = [](float x) { return common::AtLeast(x, 0); };
  const Color shortfall = common::HueShortfall(source.h) * source.s;
  ForEachPixel(All(), [=, this, &row, first = firstColumn_](int i) {
    // Density fills what the glow has left dark.
    const float glow = positive(value[i]), dense = positive(density[i]);
    const float level = glow + common::FastExp(-glow) * dense / (dense + 1);
    const Color color = (kWhite - shortfall * (1 - paleness[i])) * level +
                        Color{positive(red[i]), positive(green[i]), positive(blue[i])};

    // Dividing the saturation by 1 + brightness brings each channel that much nearer the largest.
    const Color white = kWhite * Brightest(color);
    const float kept = 1 / (positive(brightness[i]) + 1);
    row.Set(first + i, BoundedColor(white - (white - color) * kept));
  });
}

}  // namespace glintfx
