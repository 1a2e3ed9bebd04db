#include "glintfx/passes/edges/edges_rollup.h"

#include "glintfx/base/page_editor.h"
#include "glintfx/flare/ui/rollup_tables.h"
#include "glintfx/passes/edges/edges_object.h"

namespace glintfx {

const norvik::MapLayout& EdgesFractalLayout() {
  static const norvik::MapLayout layout{137, "Fractal Tempest", FractalItemDescs()};
  return layout;
}

const norvik::MapLayout& EdgesGlowLayout() {
  using namespace norvik::items;
  using P = EdgesParam;
  constexpr float kLimit = norvik::kNoLimit;
  constexpr norvik::SpinnerRange kSizes{0, kLimit, 0.05f}, kAmounts{0, kLimit, 0.1f};
  static const norvik::MapLayout layout{
      131,
      "EdgesGlow",
      {
          FloatSpinner(P::OutSize, "Out Size:", 1198, 1199, kSizes),
          FloatSpinner(P::OutDensity, "Out Density:", 1200, 1201, kAmounts),
          FloatSpinner(P::InSize, "In Size:", 1211, 1214, kSizes),
          FloatSpinner(P::InDensity, "In Density:", 1212, 1213, kAmounts),
          FloatSpinner(P::ExpBlend, "Exp blend:", 1215, 1216, kAmounts),
          Field(CheckBox(P::ColorOn, "Color:", 1202), ColorSwatch(P::Color, "", 1203)),
          FloatSpinner(P::Luminous, "Luminous:", 1495, 1496, {-kLimit, 1, 0.1f}),
          CheckBox(P::TempestOutOn, "Out Tempest On:", 1217),
          CheckBox(P::TempestInOn, "In Tempest On:", 1210),
      }};
  return layout;
}

std::shared_ptr<ObjectEditor> MakeEdgesGlowEditor() {
  return std::make_shared<PageEditor>(std::vector<EditorPage>{
      {.layout = EdgesGlowLayout(),
       .arrays = BlockOf<EdgesGlowObject, &EdgesGlowObject::GlobalsBlock>},
      {.layout = ChannelsRollupLayout(),
       .arrays = [](Object& object) -> norvik::MapSet::Arrays {
         return {&static_cast<EdgesGlowObject&>(object)};
       }},
      {.layout = EdgesFractalLayout(),
       .arrays = BlockOf<EdgesGlowObject, &EdgesGlowObject::FractalBlock>},
  });
}

}  // namespace glintfx
