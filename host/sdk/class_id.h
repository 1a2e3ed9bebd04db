// How classes are told apart: a super class says what kind of thing it is, a Class_ID which one.
#pragma once

#include <cstdint>

namespace host {

// Both halves together make the identity. The default {0, 0} equals none of the ids listed below.
struct Class_ID {
  std::uint32_t a = 0, b = 0;

  // Compares a and b, so {1, 0} and {1, 5} are different classes.
  bool operator==(const Class_ID&) const = default;
};

using SClass_ID = std::uint32_t;

// These are plain integers, so the compiler does not stop a mix-up with other numbers. Each value
// occurs once in the list, and a new one must differ from them all, or two kinds could not be told
// apart. A class answers its own through SuperClassID, as Atmospheric does.
inline constexpr SClass_ID kNodeSuperClass = 0x1;
inline constexpr SClass_ID kParamBlockSuperClass = 0x8;
inline constexpr SClass_ID kGeomObjectSuperClass = 0x10;
inline constexpr SClass_ID kCameraSuperClass = 0x20;
inline constexpr SClass_ID kLightSuperClass = 0x30;
inline constexpr SClass_ID kHelperSuperClass = 0x50;
inline constexpr SClass_ID kRefTargetSuperClass = 0x200;
inline constexpr SClass_ID kMaterialSuperClass = 0xC00;
inline constexpr SClass_ID kTexmapSuperClass = 0xC10;
inline constexpr SClass_ID kFilterSuperClass = 0xE00;
inline constexpr SClass_ID kRendererSuperClass = 0xF00;
inline constexpr SClass_ID kAtmosphericSuperClass = 0x1010;
inline constexpr SClass_ID kFloatControlSuperClass = 0x9003;
inline constexpr SClass_ID kPoint3ControlSuperClass = 0x9005;

// The host's own classes that plug-ins know by id.
inline constexpr Class_ID kHostParamBlockClassID{8, 0};
inline constexpr Class_ID kLinearFloatControlClassID{0x2001, 0};
inline constexpr Class_ID kLinearPoint3ControlClassID{0x2002, 0};
inline constexpr Class_ID kBezierFloatControlClassID{0x2007, 0};
inline constexpr Class_ID kDefaultRendererClassID{1, 0};
inline constexpr Class_ID kAtmosphereContainerClassID{0xee448b23, 0};
inline constexpr Class_ID kFogClassID{0x10000001, 0};
inline constexpr Class_ID kVolumeFogClassID{0x10000011, 0};
inline constexpr Class_ID kVolumeLightClassID{0x10000012, 0};
// Its second half is not zero, unlike those above, so code that compares or copies just the first
// half would lose part of it.
inline constexpr Class_ID kCombustionClassID{0x28b00147, 0x037c19db};

}  // namespace host
