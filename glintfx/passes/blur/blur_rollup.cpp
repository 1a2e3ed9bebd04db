/*
 * Describes the rollup for the Distance Blur parameters and wraps it in an editor. The layout ties
 * parameter ids to control ids, and the page adds the accessor for a helper's block, so controls
 * and values meet through BlurParam.
 */
#include "glintfx/passes/blur/blur_rollup.h"

#include "glintfx/base/page_editor.h"
#include "glintfx/base/param_items.h"
#include "glintfx/passes/blur/blur_object.h"

namespace glintfx {

const norvik::MapLayout& DistanceBlurLayout() {
  using namespace norvik::items;
  using namespace param_items;
  using P = BlurParam;
  // Built on the first call and shared by later ones, so the returned reference stays valid. Near
  // and far blur are entered as percentages, which BlurSettings::Read turns into fractions: 30
  // becomes 0.3.
  static const norvik::MapLayout layout{
      116,
      "Distance Blur",
      {
          Group(
              "Globals",
              {
                  Spin(P::Blur, {.edit = 1125, .spinner = 1126}),
                  Switch(P::BackgroundBlurOn, 1012,
                         Spin(P::BackgroundBlur, {.edit = 1127, .spinner = 1128})),
                  Switch(P::DepthOfFieldOn, 1013,
                         Spin(P::DepthOfField, {.edit = 1129, .spinner = 1130})),
                  Switch(P::AutoFocusOn, 1014, Spin(P::AutoFocus, {.edit = 1004, .spinner = 1011})),
              }),
          Group("Camera Near && Far Range",
                {
                    Toggle(P::CameraRangeOn, 1017),
                    Spin(P::NearBlur, {.edit = 1005, .spinner = 1015}).With(Label("%")),
                    Spin(P::FarBlur, {.edit = 1006, .spinner = 1016}).With(Label("%")),
                }),
      }};
  return layout;
}

std::shared_ptr<ObjectEditor> MakeDistanceBlurEditor() {
  return std::make_shared<PageEditor>(std::vector<EditorPage>{
      {.layout = DistanceBlurLayout(), .arrays = BlockOf<DistBlurObject, &DistBlurObject::Block>},
  });
}

}  // namespace glintfx
