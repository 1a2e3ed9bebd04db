// The fourth stage of the filter: it smears chosen objects along their motion on the screen.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "glintfx/filter/stage.h"
#include "glintfx/passes/motion/object_lines.h"

namespace glintfx {

class MotionBlurPass : public Stage {
 public:
  MotionBlurPass(Interface& core, Bitmap& image, const FilterConfig& config)
      : Stage(image, Counting::ImageLines), core_(core), config_(config) {}

 private:
  struct Blur {
    const ObjectLines* object;
    const Smear* smear;
  };

  Setup BeginField(const Field& field) override;
  bool ComputeLine(int row, std::span<BMM_Color_64> line) override;
  void EndField() override;

  void Apply(const Blur& blur, std::span<BMM_Color_64> line);

  Interface& core_;
  const FilterConfig& config_;
  Field field_;
  std::map<std::uint16_t, ObjectLines> objects_;
  std::map<SmearShape, Smear> smears_;
  // In the order in which they apply.
  std::vector<Blur> blurs_;
  // Zero between two blurs.
  std::vector<Tally> tallies_;
};

}  // namespace glintfx
