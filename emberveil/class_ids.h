// The module's classes that know each other by id.
#pragma once

#include "emberveil/namespace.h"
#include "host/sdk/module.h"

namespace emberveil {

// Three of the four classes are named Emberveil, so superclass and id must tell them apart. The
// helper finds, creates and deletes the two atmospherics by id alone.
inline constexpr ClassInfo kClusterHelperClass{
    "Emberveil", kHelperSuperClass, {0x31ea483c, 0x4aff613f}, "Emberveil"};
inline constexpr ClassInfo kClusterAtmosClass{
    "Emberveil", kAtmosphericSuperClass, {0x398313c8, 0x211155df}};
inline constexpr ClassInfo kClusterFilterClass{
    "Emberveil", kFilterSuperClass, {0x77631f57, 0x08f37029}, "Image_Filter"};
inline constexpr ClassInfo kVPostAtmosClass{
    "VPostAtmos", kAtmosphericSuperClass, {0x4943244e, 0x5fc63a01}};

}  // namespace emberveil
