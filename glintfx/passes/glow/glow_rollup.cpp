/*
 * Builds the editor for both glow helpers: a page for their common parameters and, for a Glow
 * alone, one for its channels. The first page has the same layout for both, so a dialog procedure
 * greys out the edge controls where they do not apply. Binding an object tells that procedure
 * which kind of helper it now serves.
 */
#include "glintfx/passes/glow/glow_rollup.h"

#include "desktop/dialog.h"
#include "glintfx/base/page_editor.h"
#include "glintfx/base/param_items.h"
#include "glintfx/flare/ui/rollup_tables.h"
#include "glintfx/passes/glow/glow_object.h"
#include "host/sdk/controls.h"

namespace glintfx {
namespace {

constexpr int kGlowEdgesBox = 1146, kGlowEdgesLabel = 1162;

// Only a Glow helper, which picks its pixels by channel, can glow at the edges of its object.
class GlowEdgesDlgProc final : public norvik::ParamMapUserDlg {
 public:
  // Without an object the controls count as not applicable and are disabled.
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
  using namespace param_items;
  using P = GlowObjectParam;
  // Built at the first call and then kept, so the returned reference stays valid.
  static const norvik::MapLayout layout{
      129,
      "Glow",
      {
          Spin(P::MaxSize, {.edit = 1138, .spinner = 1139}),
          Spin(P::Size, {.edit = 1140, .spinner = 1141}),
          Spin(P::Density, {.edit = 1142, .spinner = 1143}),
          Spin(P::Luminous, {.edit = 1144, .spinner = 1145}),
          Switch(P::ColorOn, 1164, ColorBox(P::Color, 1163)),
          // The label stands on its own, so that the dialog can disable it with the box.
          Field(Label(RowOf(P::Edges).label, kGlowEdgesLabel),
                CheckBox(P::Edges, "", kGlowEdgesBox)),
          Spin(P::BDensity, {.edit = 1155, .spinner = 1156}),
      }};
  return layout;
}

std::shared_ptr<ObjectEditor> MakeGlowEditor() {
  // The lambda below captures this pointer by value, which keeps the procedure alive as long as
  // the page that binds it.
  const auto edges = std::make_shared<GlowEdgesDlgProc>();
  return std::make_shared<PageEditor>(std::vector<EditorPage>{
      {.layout = GlowLayout(),
       .arrays = BlockOf<GlowObjectBase, &GlowObjectBase::Params>,
       .bind =
           [edges](norvik::ParamMap& map, Object& object, bool opened) {
             // This comes before both branches, since Enable reads what it stores: for an AutoGlow
             // channelled_ becomes false, and box 1146 and label 1162 are disabled.
             edges->SetObject(&object);
             if (opened) {
               map.setUserDlgClass(edges);
             } else {
               // A dialog that is already open gets no new init message, so the controls are set
               // directly for the new object.
               edges->Enable(map.getHWnd());
             }
           },
       .titledByClass = true},
      {.layout = ChannelsRollupLayout(),
       .arrays = [](Object& object) -> norvik::MapSet::Arrays {
         // The cast relies on this editor being given only objects derived from GlowObjectBase.
         return {&static_cast<GlowObjectBase&>(object)};
       },
       .shows = [](const Object& object) { return object.ClassID() == kGlowClass.id; }},
  });
}

}  // namespace glintfx
