// Everything that the user decides for all five stages of the filter at once. Scene files hold the
// record as it lies in memory, so every field keeps its offset.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <variant>

#include "desktop/types.h"

namespace glintfx {

// A scope word says which nodes an effect applies to. The effect is on while it is above 0.
using Scope = std::int32_t;
inline constexpr Scope kRenderObjects = 1;
inline constexpr Scope kRenderHiddenObjects = 2;

struct FilterConfig {
  static constexpr std::int32_t kVersion = 1;

  std::int32_t configVersion = kVersion;
  Scope autoGlowScope = 0;
  Scope autoFlareScope = 0;
  Scope autoHighlightScope = 0;
  Scope glowScope = kRenderObjects;
  Scope highlightScope = kRenderObjects;
  Scope lensflareScope = kRenderObjects;
  Scope distanceBlurScope = 0;
  float autoGlowFaceIntensity = 1;
  float autoGlowMaxIntensity = 1.2f;
  std::int32_t autoGlowUseColor = 0;
  desktop::ColorRef autoGlowColor = 0xFFFFFF;
  std::int32_t autoGlowColorVariation = 0;
  float autoFlareLightIntensity = 0;
  float autoHighlightFaceIntensity = 1.2f;
  float autoHighlightMinIntensity = 0.05f;
  float autoHighlightMaxIntensity = 3;
  float highlightFaceIntensity = 1.2f;
  float highlightMinIntensity = 0.05f;
  float highlightMaxIntensity = 3;
  float lensflareMinIntensity = 0;
  // The camera or Distance Blur helper that is in focus. Always terminated.
  char viewName[260] = {};
  Scope glowEdgesScope = kRenderObjects;
  Scope motionBlurScope = kRenderObjects;
  float reserved352 = 3;
  std::int32_t reserved356 = 10;
  // How much flares dim what lies under them. The dialog shows 1 minus this.
  float luminous = 1;
  std::int32_t useNonClampedColors = 1;
  std::int32_t reserved368 = 0;
  std::int32_t glowEdgesAlphaMask = 0;
  std::int32_t flareAlphaMask = 0;
  std::int32_t reserved380 = 0;

  bool GlowIsOn() const { return glowScope > 0 || autoGlowScope > 0; }
  bool FlaresAreOn() const {
    return lensflareScope > 0 || highlightScope > 0 || autoFlareScope > 0 || autoHighlightScope > 0;
  }

  // False when the name had to be cut short.
  bool SetViewName(std::string_view name) {
    std::ranges::fill(viewName, '\0');
    return name.copy(viewName, sizeof viewName - 1) == name.size();
  }

  // Takes over a stored record of this size. False, with nothing changed, for another version.
  bool Load(const void* record) {
    FilterConfig stored;
    std::memcpy(&stored, record, sizeof stored);
    if (stored.configVersion != kVersion) return false;
    stored.viewName[sizeof viewName - 1] = '\0';
    *this = stored;
    return true;
  }
};

static_assert(std::endian::native == std::endian::little);
static_assert(sizeof(FilterConfig) == 384 && offsetof(FilterConfig, viewName) == 84 &&
              offsetof(FilterConfig, glowEdgesScope) == 344);

// The fields that a user sets, each with the values that its control offers and the text that the
// set-up dialog shows beside it.
struct ScopeField {
  Scope FilterConfig::*member;
};
struct SwitchField {
  std::int32_t FilterConfig::*member;
};
struct IntField {
  std::int32_t FilterConfig::*member;
  int min, max;
};
struct FloatField {
  float FilterConfig::*member;
  float min = 0, max = 10000;
};
struct ColorField {
  desktop::ColorRef FilterConfig::*member;
};
// Set through SetViewName.
struct ViewNameField {};

struct ConfigField {
  std::string_view name;
  std::variant<ScopeField, SwitchField, IntField, FloatField, ColorField, ViewNameField> kind;
  // A scope's boxes and the view's list are labelled by the dialog itself.
  const char* label = "";
};

inline constexpr ConfigField kConfigFields[] = {
    {"autoGlowScope", ScopeField{&FilterConfig::autoGlowScope}},
    {"autoFlareScope", ScopeField{&FilterConfig::autoFlareScope}},
    {"autoHighlightScope", ScopeField{&FilterConfig::autoHighlightScope}},
    {"glowScope", ScopeField{&FilterConfig::glowScope}},
    {"highlightScope", ScopeField{&FilterConfig::highlightScope}},
    {"lensflareScope", ScopeField{&FilterConfig::lensflareScope}},
    {"distanceBlurScope", ScopeField{&FilterConfig::distanceBlurScope}},
    {"autoGlowFaceIntensity", FloatField{&FilterConfig::autoGlowFaceIntensity}, "Face Intensity:"},
    {"autoGlowMaxIntensity", FloatField{&FilterConfig::autoGlowMaxIntensity}, "Max Intensity:"},
    {"autoGlowUseColor", SwitchField{&FilterConfig::autoGlowUseColor}, "Color"},
    {"autoGlowColor", ColorField{&FilterConfig::autoGlowColor}},
    {"autoGlowColorVariation", IntField{&FilterConfig::autoGlowColorVariation, 0, 255},
     "RGB Variation:"},
    {"autoFlareLightIntensity", FloatField{&FilterConfig::autoFlareLightIntensity},
     "Light Intensity:"},
    {"autoHighlightFaceIntensity", FloatField{&FilterConfig::autoHighlightFaceIntensity, 1},
     "Face Intensity:"},
    {"autoHighlightMinIntensity", FloatField{&FilterConfig::autoHighlightMinIntensity},
     "Min Intensity:"},
    {"autoHighlightMaxIntensity", FloatField{&FilterConfig::autoHighlightMaxIntensity},
     "Max Intensity:"},
    {"highlightFaceIntensity", FloatField{&FilterConfig::highlightFaceIntensity},
     "Face Intensity:"},
    {"highlightMinIntensity", FloatField{&FilterConfig::highlightMinIntensity}, "Min Intensity:"},
    {"highlightMaxIntensity", FloatField{&FilterConfig::highlightMaxIntensity}, "Max Intensity:"},
    {"lensflareMinIntensity", FloatField{&FilterConfig::lensflareMinIntensity}, "Min Intensity:"},
    {"viewName", ViewNameField{}},
    {"glowEdgesScope", ScopeField{&FilterConfig::glowEdgesScope}},
    {"motionBlurScope", ScopeField{&FilterConfig::motionBlurScope}},
    {"luminous", FloatField{&FilterConfig::luminous, 0, 1}, "Luminous:"},
    {"useNonClampedColors", SwitchField{&FilterConfig::useNonClampedColors},
     "Use Non Clamped Colors"},
    {"glowEdgesAlphaMask", SwitchField{&FilterConfig::glowEdgesAlphaMask}, "Alpha Mask"},
    {"flareAlphaMask", SwitchField{&FilterConfig::flareAlphaMask}, "Alpha Mask"},
};

}  // namespace glintfx
