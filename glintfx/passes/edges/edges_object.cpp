/*
 * Lays out the helper's parameters as a versioned tree whose root holds no rows of its own, only
 * two child blocks, globals before fractal.
 */
#include "glintfx/passes/edges/edges_object.h"

#include "glintfx/flare/model/fractal_params.h"

namespace glintfx {
namespace {

constexpr int kVersion = 3;
constexpr ParamBlockDesc kBlocks[] = {{"Globals", 1, kEdgesRows},
                                      {"Fractal Tempest", 2, kFractalRows}};
constexpr ParamBlockDesc kTree{"", 0, {}, kBlocks};

}  // namespace

EdgesGlowObject::EdgesGlowObject()
    : ChannelHelper(kEdgesGlowClass, kTree, kVersion, Placement::AttachWithChannel) {}

}  // namespace glintfx
