/*
 * Builds the MotionBlur helper's single page, whose two spinners draw on different sources: the
 * blur factor on the parameter block, the object channel on the helper itself.
 */
#include "glintfx/passes/motion/motion_rollup.h"

#include "glintfx/base/page_editor.h"
#include "glintfx/base/param_items.h"
#include "glintfx/passes/motion/motion_object.h"

namespace glintfx {

const norvik::MapLayout& MotionBlurLayout() {
  using namespace norvik::items;
  static const norvik::MapLayout layout{
      207,
      "MotionBlur",
      {
          param_items::Spin(MotionParam::BlurFactor, {.edit = 1663, .spinner = 1664}),
          // The channel is the helper's own, not a row of its block.
          IntSpinner(kMotionObjectChannelId, "Object Chan:", 1665, 1666, 0, 65535)
              .NotAnimated()
              .InPart(1),
      }};
  return layout;
}

std::shared_ptr<ObjectEditor> MakeMotionBlurEditor() {
  return std::make_shared<PageEditor>(std::vector<EditorPage>{
      {.layout = MotionBlurLayout(),
       .arrays = [](Object& object) -> norvik::MapSet::Arrays {
         auto& helper = static_cast<MotionBlurObject&>(object);
         // The order must match the layout's parts: swapped, the channel spinner, marked
         // InPart(1), would address the block instead of the helper.
         return {helper.Params(), static_cast<IParamArray*>(&helper)};
       }},
  });
}

}  // namespace glintfx
