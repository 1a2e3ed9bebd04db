#include "glintfx/passes/glow/glow_rollup.h"

#include "desktop/dialog.h"
#include "glintfx/base/page_editor.h"
#include "glintfx/flare/ui/rollup_tables.h"
#include "glintfx/passes/glow/glow_object.h"
#include "host/sdk/controls.h"

namespace glintfx {
namespace {

constexpr int kGlowEdgesBox = 1146, kGlowEdgesLabel = 1162;

// Only a Glow helper, which picks its pixels by channel, can glow at the edges of its object.
class GlowEdgesDlgProc final : public norvik::ParamMapUserDlg {
 public:
  void SetObject(const Object* object) {
    channelled_ = object && object->ClassID() == kGlowClass.id;
  }

  int DlgProc(TimeValue, norvik::ParamMap*, desktop::WindowHandle dialog, unsigned message,
              desktop::WParam, desktop::LParam) override {
    if (message == host::msg::kSpinnerChange) return norvik::kHandled;
    if (message != desktop::msg::kInitDialog && message != norvik::kOldMapped) return 0;
    Enable(dialog);
    return 1;
  }

  void Enable(desktop::WindowHandle dialog) const {
    desktop::EnableDlgItem(dialog, kGlowEdgesBox, channelled_);
    desktop::EnableDlgItem(dialog, kGlowEdgesLabel, channelled_);
  }

 private:
  bool channelled_ = false;
};

}  // namespace

const norvik::MapLayout& GlowLayout() {
  using namespace norvik::items;
  using P = GlowObjectParam;
  constexpr float kLimit = norvik::kNoLimit;
  static const norvik::MapLayout layout{
      129,
      "Glow",
      {
          FloatSpinner(P::MaxSize, "Max Size", 1138, 1139, {0, 1, 0.01f}),
          FloatSpinner(P::Size, "Size:", 1140, 1141, {0, 1, 0.1f}),
          FloatSpinner(P::Density, "Density:", 1142, 1143, {0, kLimit, 0.1f}),
          FloatSpinner(P::Luminous, "Luminous:", 1144, 1145, {0, 1, 0.1f}),
          Field(CheckBox(P::ColorOn, "Color:", 1164), ColorSwatch(P::Color, "", 1163)),
          Field(Label("Glow Edges:", kGlowEdgesLabel), CheckBox(P::Edges, "", kGlowEdgesBox)),
          FloatSpinner(P::BDensity, "BDensity:", 1155, 1156, {-kLimit, kLimit, 0.1f}),
      }};
  return layout;
}

std::shared_ptr<ObjectEditor> MakeGlowEditor() {
  const auto edges = std::make_shared<GlowEdgesDlgProc>();
  return std::make_shared<PageEditor>(std::vector<EditorPage>{
      {.layout = GlowLayout(),
       .arrays = BlockOf<GlowObjectBase, &GlowObjectBase::Params>,
       .bind =
           [edges](norvik::ParamMap& map, Object& object, bool opened) {
             edges->SetObject(&object);
             if (opened) {
               map.setUserDlgClass(edges);
             } else {
               edges->Enable(map.getHWnd());
             }
           },
       .titledByClass = true},
      {.layout = ChannelsRollupLayout(),
       .arrays = [](Object& object) -> norvik::MapSet::Arrays {
         return {&static_cast<GlowObjectBase&>(object)};
       },
       .shows = [](const Object& object) { return object.ClassID() == kGlowClass.id; }},
  });
}

}  // namespace glintfx
