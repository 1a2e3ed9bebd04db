/*
 * Fills the parameter block of a star or a reflection with its starting values. Both functions
 * take the same path: the index picks an entry of a constant table, the defaults go into the whole
 * block, and the entry's values then replace some of them. An index outside the table, below zero
 * or past its end, gets a fallback entry. Nothing is kept between calls, so blocks can be filled
 * in any order.
 */
#include "glintfx/flare/model/presets.h"

#include <optional>

#include "glintfx/flare/model/element_params.h"

namespace glintfx {
namespace {

// The angle is not here because ApplyStarPreset works it out from the index.
struct StarPreset {
  float intensity, density, brightness, radius, width;
  bool colorOn;
};

constexpr StarPreset kLongStar{0.1f, 1, 0.3f, 0.8f, 0.5f, true};
constexpr StarPreset kShortStar{0.1f, 0.5f, 0.1f, 0.5f, 0.3f, true};
constexpr StarPreset kBrightStar{0.2f, 3, 2, 0.7f, 0.4f, false};

// Together they fan out evenly over half a turn. Every later star is like the first.
constexpr StarPreset kStarPresets[] = {kLongStar, kShortStar, kBrightStar, kShortStar,
                                       kLongStar, kShortStar, kBrightStar, kShortStar};
// With 8 presets the step is 22.5 degrees, so star 3 stands at 67.5 and star 7 at 157.5. Another
// entry in the table would narrow the step for all of them.
constexpr float kStarAngleStep = 180.f / std::size(kStarPresets);

struct ReflectionPreset {
  float intensity, depth1, depth2, radius, width, position;
  Color color1;
  std::optional<Color> color2 = {};  // Otherwise the first again.
};

// The index is the place in this table, so an entry put in the middle changes what every later
// index gets.
constexpr ReflectionPreset kReflectionPresets[] = {
    {0.2f, 1, 1, 0.175f, 0.05f, -0.2f, {1, 0.216f, 1}},
    {0.1f, 1, 1, 0.6f, 0.05f, -0.15f, {0.6742f, 0.5f, 0.3137f}},
    {0.4f, 0.5f, 0, 0.09f, 0.2f, -0.1f, {0.7843f, 170 / 255.f, 0.549f}},
    {0.4f, 1, 1, 0.03f, 0.1f, 0.25f, {0.1961f, 0.1961f, 1}},
    {0.3f, 1, 0.5f, 0.1f, 0.1f, 0.275f, {0.1961f, 0.1961f, 1}},
    {0.3f, 1, 1, 0.065f, 0.19f, 0.3f, {0.1961f, 0.3922f, 1}},
    {0.8f, 1, 1, 0.03f, 0.3f, 0.4f, {0.7843f, 0.5882f, 0.3922f}},
    {3, 0, 1, 0.015f, 0, 0.5f, {1, 1, 1}},
    {2, 0, 1, 0.0225f, 0, 0.65f, {1, 1, 1}},
    {0.4f, 1, 1, 0.09f, 0.1f, 0.7f, {1, 0.3922f, 0.3922f}},
    {0.4f, 0.8f, 0, 0.15f, 0.2f, 0.725f, {1, 0.3922f, 0.1961f}},
    {0.4f, 1, 1, 0.04f, 0.1f, 0.75f, {1, 0.3922f, 0.1961f}},
    {0.4f, 1, 1, 0.075f, 0, 0.875f, {0.3922f, 0.5882f, 1}},
    {0.9f, 0, 1, 0.05f, 0, 0.885f, {0.2157f, 0.2157f, 1}, Color{0.3922f, 0.3922f, 1}},
    {0.4f, 0.5f, 0, 0.225f, 0.15f, 1, {0.7059f, 1, 0.3922f}},
    {0.6f, 0.3f, 0.3f, 0.35f, 0.15f, 1.1f, {0.6275f, 0.5f, 0.3137f}, Color{0.2157f, 0.7059f, 1}},
};
constexpr ReflectionPreset kLaterReflection{0.1f, 1, 1, 1, 0.1f, 0.5f, {0.2157f, 0.2157f, 1}};

}  // namespace

void ApplyStarPreset(IParamBlock* block, int index) {
  if (!block) return;
  // This comes before the angle is worked out, so star 8 gets angle 0 along with the look of star
  // 0.
  if (index < 0 || index >= std::ssize(kStarPresets)) index = 0;
  const StarPreset& preset = kStarPresets[index];

  const AnimateMode plainValues(false);
  const auto set = [block](StarParam id, auto value) { block->SetValue(Index(id), 0, value); };
  // The defaults must come first, since they would overwrite the preset's values if they were
  // written after them.
  WriteDefaults(block, kStarRows);
  set(StarParam::Intensity, preset.intensity);
  set(StarParam::Density, preset.density);
  set(StarParam::Brightness, preset.brightness);
  set(StarParam::Radius, preset.radius);
  set(StarParam::Width, preset.width);
  set(StarParam::Angle, index * kStarAngleStep);
  set(StarParam::ColorOn, int{preset.colorOn});
}

void ApplyReflectionPreset(IParamBlock* block, int index) {
  if (!block) return;
  const bool listed = index >= 0 && index < std::ssize(kReflectionPresets);
  // The fallback serves negative indexes and those from 16 on.
  const ReflectionPreset& preset = listed ? kReflectionPresets[index] : kLaterReflection;

  // It has to stay in scope until the last value is set, the defaults included.
  const AnimateMode plainValues(false);
  const auto set = [block](ReflectionParam id, auto value) {
    block->SetValue(Index(id), 0, value);
  };
  WriteDefaults(block, kReflectionRows);
  set(ReflectionParam::Intensity, preset.intensity);
  set(ReflectionParam::Depth1, preset.depth1);
  set(ReflectionParam::Depth2, preset.depth2);
  set(ReflectionParam::Radius, preset.radius);
  set(ReflectionParam::Width, preset.width);
  set(ReflectionParam::Position, preset.position);
  set(ReflectionParam::Color1, preset.color1);
  set(ReflectionParam::Color2, preset.color2.value_or(preset.color1));
}

}  // namespace glintfx
