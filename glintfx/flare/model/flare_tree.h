// The shape of a flare's parameter tree.
#pragma once

#include "glintfx/base/param_tree.h"
#include "glintfx/flare/model/element_params.h"
#include "glintfx/flare/model/fractal_params.h"
#include "glintfx/flare/model/globals_params.h"

namespace glintfx {

// The numbers by which accessors and dialogs ask for a block.
enum class FlareBlock {
  Globals,
  Glow,
  OuterGlow,
  AnamorphicStreaks,
  RandomStreaks,
  InterferenceStreaks,
  CentralRing,
  StarFilter,
  LensReflections,
  Star,
  Reflection,
  Fractal,
  Object,  // The flare itself, as an IParamArray.
  FirstSetReflection,
};

// The children of the root, in their stored order.
enum class FlareChild {
  Globals,
  Glow,
  OuterGlow,
  AnamorphicStreaks,
  RandomStreaks,
  CentralRing,
  StarList,
  ReflectionList,
  InterferenceStreaks,
  Fractal,
};

// In each of the two lists the globals come first, and the stars or the sets follow them.
inline constexpr int kFirstListItem = 1;
inline constexpr ParamBlockDesc kStarListHead[] = {{"Globals", 10, kStarFilterRows}};
inline constexpr ParamBlockDesc kReflectionListHead[] = {{"Globals", 12, kLensReflectionsRows}};

inline constexpr ParamBlockDesc kFlareChildren[] = {
    {"Globals", 2, kGlobalsRows},
    {"Glow", 3, kGlowRows},
    {"Outer Glow", 4, kOuterGlowRows},
    {"Anamorphic Streaks", 6, kAnamorphicStreaksRows},
    {"Random Streaks", 7, kRandomStreaksRows},
    {"Central Ring", 5, kCentralRingRows},
    {"Star Filter", 9, {}, kStarListHead},
    {"Lens Reflection", 11, {}, kReflectionListHead},
    {"Interfernce Streaks", 8, kInterferenceStreaksRows},
    {"Fractal Tempest", 13, kFractalRows},
};

inline constexpr ParamBlockDesc kFlareDesc{"", 1, {}, kFlareChildren};

// Each of these gets a number after its name.
inline constexpr ParamBlockDesc kStarDesc{"Star", 50, kStarRows};
inline constexpr ParamBlockDesc kReflectionSetDesc{"Refl. Set", 100};
inline constexpr ParamBlockDesc kReflectionDesc{"Reflection", 150, kReflectionRows};

// One without rows for a number that names no block.
const ParamBlockDesc& DescOf(FlareBlock block);

// The container of a block of which a flare has exactly one; null for any other number.
ParamBlock* FindBlock(const ParamBlock* root, FlareBlock block);

// Appends a star, a set or a reflection to its list, named with this number.
bool AddNumberedChild(ParamBlock& list, ParamBlock* child, const ParamBlockDesc& desc, int number);

}  // namespace glintfx
