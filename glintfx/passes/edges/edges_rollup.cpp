/*
 * Ties the helper's parameters to numbered dialog controls and builds the editor that shows them
 * in three pages: the glow's settings, the channels and the fractal. Each page pairs a layout with
 * a function that finds the data to edit in the object at hand.
 */
#include "glintfx/passes/edges/edges_rollup.h"

#include "glintfx/base/page_editor.h"
#include "glintfx/base/param_items.h"
#include "glintfx/flare/ui/rollup_tables.h"
#include "glintfx/passes/edges/edges_object.h"

namespace glintfx {

const norvik::MapLayout& EdgesFractalLayout() {
  // Built at the first call and kept until the program ends, so the returned reference stays valid
  // for every editor.
  static const norvik::MapLayout layout{137, "Fractal Tempest", FractalItemDescs()};
  return layout;
}

const norvik::MapLayout& EdgesGlowLayout() {
  using namespace param_items;
  using P = EdgesParam;
  static const norvik::MapLayout layout{
      131,
      "EdgesGlow",
      {
          Spin(P::OutSize, {.edit = 1198, .spinner = 1199}),
          Spin(P::OutDensity, {.edit = 1200, .spinner = 1201}),
          Spin(P::InSize, {.edit = 1211, .spinner = 1214}),
          Spin(P::InDensity, {.edit = 1212, .spinner = 1213}),
          Spin(P::ExpBlend, {.edit = 1215, .spinner = 1216}),
          // The box is stored and edited, though the colour applies either way.
          Switch(P::ColorOn, 1202, ColorBox(P::Color, 1203)),
          Spin(P::Luminous, {.edit = 1495, .spinner = 1496}),
          Toggle(P::TempestOutOn, 1217),
          Toggle(P::TempestInOn, 1210),
      }};
  return layout;
}

std::shared_ptr<ObjectEditor> MakeEdgesGlowEditor() {
  return std::make_shared<PageEditor>(std::vector<EditorPage>{
      {.layout = EdgesGlowLayout(),
       .arrays = BlockOf<EdgesGlowObject, &EdgesGlowObject::GlobalsBlock>},
      {.layout = ChannelsRollupLayout(),
       .arrays = [](Object& object) -> norvik::MapSet::Arrays {
         // The channels belong to the helper itself and not to either of its blocks, so the object
         // is handed over in their place. The cast is unchecked: this editor must be given no
         // other class.
         return {&static_cast<EdgesGlowObject&>(object)};
       }},
      {.layout = EdgesFractalLayout(),
       .arrays = BlockOf<EdgesGlowObject, &EdgesGlowObject::FractalBlock>},
  });
}

}  // namespace glintfx
