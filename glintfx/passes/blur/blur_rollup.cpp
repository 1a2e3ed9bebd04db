#include "glintfx/passes/blur/blur_rollup.h"

#include "glintfx/base/page_editor.h"
#include "glintfx/passes/blur/blur_object.h"

namespace glintfx {

const norvik::MapLayout& DistanceBlurLayout() {
  using namespace norvik::items;
  using P = BlurParam;
  constexpr norvik::SpinnerRange kFraction{0, 1, 0.1f};
  static const norvik::MapLayout layout{
      116,
      "Distance Blur",
      {
          Group("Globals",
                {
                    FloatSpinner(P::Blur, "Blur:", 1125, 1126, {0, norvik::kNoLimit, 0.1f}),
                    Field(CheckBox(P::BackgroundBlurOn, "Back Blur:", 1012),
                          FloatSpinner(P::BackgroundBlur, "", 1127, 1128, kFraction)),
                    Field(CheckBox(P::DepthOfFieldOn, "DOF:", 1013),
                          FloatSpinner(P::DepthOfField, "", 1129, 1130, kFraction)),
                    Field(CheckBox(P::AutoFocusOn, "Auto Focus:", 1014),
                          FloatSpinner(P::AutoFocus, "", 1004, 1011, {0, 1, 0.01f})),
                }),
          Group(
              "Camera Near && Far Range",
              {
                  CheckBox(P::CameraRangeOn, "Use:", 1017),
                  FloatSpinner(P::NearBlur, "Near Blur:", 1005, 1015, {0, 100, 1}).With(Label("%")),
                  FloatSpinner(P::FarBlur, "Far Blur:", 1006, 1016, {0, 100, 1}).With(Label("%")),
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
