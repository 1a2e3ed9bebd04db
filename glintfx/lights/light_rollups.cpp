/*
 * Lays out the rollups of the object light and the particle light and builds the editors that show
 * them. Each layout is a static table that ties parameters to dialog controls, and an editor pairs
 * it with the parameter block it edits. When a globals page is bound, BindShine hands the light to
 * a ShineDlgProc, which keeps the caption of the exclusion button and opens its dialog. On
 * opening, value handlers are installed too, which correct dependent parameters; they look the
 * block up through the map at each call, so they hold for whichever light is bound.
 */
#include "glintfx/lights/light_rollups.h"

#include "desktop/screen.h"
#include "glintfx/base/page_editor.h"
#include "glintfx/base/param_items.h"
#include "glintfx/lights/obj_light.h"
#include "glintfx/lights/particle_light.h"
#include "host/sdk/interface.h"
#include "norvik/maps/param_map.h"

namespace glintfx {
namespace {

using namespace norvik::items;
using namespace param_items;
using norvik::MapRow;
using norvik::Pid;

// A check box after its label, as the lights' pages set their switches out.
template <ParamId Id>
MapRow LabelledBox(Id id, int box) {
  return Field(RowOf(id).label, CheckBox(id, "", box));
}

// The attenuation group that both lights have.
template <ParamId P>
MapRow Attenuation() {
  // Goes into both globals layouts, so the rows around it must leave these control ids free. P
  // must name all five parameters, as ObjLightParam and ParticleLightParam do.
  return Group("Attenuation",
               {LabelledBox(P::UseAttenuation, 1062).Redraw(),
                Spin(P::StartRange, {.edit = 1064, .spinner = 1063}).Redraw(),
                Spin(P::EndRange, {.edit = 1066, .spinner = 1065}).Redraw(),
                LabelledBox(P::ShowAttenuation, 1050).NotAnimated().Redraw(),
                Spin(P::ReduceShow, {.edit = 1089, .spinner = 1090}).NotAnimated().Redraw()});
}

// Both layouts create the button as "Exclude...", and this text replaces that once a light is
// bound.
std::string ExclusionText(const ShineLight& light) {
  return light.exclusions.TestFlag(NameTab::kInclude) ? "Include..." : "Exclude...";
}

// The button of the light's include or exclude list, and the start and end of its range, which
// keep their order.
class ShineDlgProc final : public norvik::ParamMapUserDlg {
 public:
  void SetObject(ShineLight* light) { light_ = light; }
  ShineLight* Light() const { return light_.get(); }

  int DlgProc(TimeValue, norvik::ParamMap*, desktop::WindowHandle dialog, unsigned message,
              desktop::WParam wParam, desktop::LParam) override {
    if (message == desktop::msg::kInitDialog) {
      ShowText(dialog);
      return 1;
    }
    if (message == desktop::msg::kCommand && desktop::LowWord(wParam) == kExclusionButton) {
      // With no light or no interface the click does nothing, but it still counts as handled.
      if (ShineLight* light = light_.get(); light && GetCOREInterface()) {
        GetCOREInterface()->DoExclusionListDialog(light->exclusions, true);
        // The list may have turned from exclude to include or back, so the caption is made afresh.
        ShowText(dialog);
      }
      return 1;
    }
    return 0;
  }

  void ShowText(desktop::WindowHandle dialog) const {
    if (ShineLight* light = light_.get()) {
      desktop::SetDlgItemText(dialog, kExclusionButton, ExclusionText(*light));
    }
  }

 private:
  // Weak, so the dialog does not keep a light alive; DlgProc and ShowText both test for null
  // before they use it.
  Weak<ShineLight> light_;
};

// After the user moves one end of the range past the other, the other follows.
void KeepRangeInOrder(norvik::ParamMap& map, const ShineIds& ids) {
  // The handler runs after this function has returned, so it copies the ids and the direction; it
  // holds the map by reference, which must therefore outlive it.
  const auto follow = [&map](Pid moved, Pid other, bool movedIsStart) {
    map.setValItemProc(moved, [&map, moved, other, movedIsStart](norvik::ParamMapItem& item) {
      auto* block = dynamic_cast<IParamBlock*>(map.getIPBlock());
      if (!block) return;
      const TimeValue t = item.getTime();
      const float value = block->GetFloat(moved, t), bound = block->GetFloat(other, t);
      // With start moved to 60 and end at 40, end is set to 60. Equal values pass, so if the other
      // end's handler runs in turn, it finds nothing to change and the two cannot chase each
      // other.
      if (movedIsStart ? value > bound : value < bound) {
        block->SetValue(int{other}, t, value);
        map.map(other);
      }
    });
  };
  follow(ids.startRange, ids.endRange, true);
  follow(ids.endRange, ids.startRange, false);
}

// On a call that does not open the page, only the light and the button's text are renewed, as the
// dialog class and the range handlers are already in place. The object must be a ShineLight, since
// the cast is unchecked.
void BindShine(norvik::ParamMap& map, Object& object, bool opened,
               const std::shared_ptr<ShineDlgProc>& dialog) {
  auto& light = static_cast<ShineLight&>(object);
  // Set before setUserDlgClass, so that the dialog procedure has its light by the time it is asked
  // for the text.
  dialog->SetObject(&light);
  if (!opened) return dialog->ShowText(map.getHWnd());
  map.setUserDlgClass(dialog);
  KeepRangeInOrder(map, light.Ids());
}

}  // namespace

const norvik::MapLayout& ObjLightGlobalsLayout() {
  using P = ObjLightParam;
  // Built at the first call and kept until the program ends, so the reference stays valid.
  static const norvik::MapLayout layout{
      1057,
      "Globals",
      {
          LabelledBox(P::UseLight, 1083).NotAnimated().Redraw(),
          Switch(P::UseColor, 1084, ColorBox(P::Color, 1040)),
          Spin(P::Multiplier, {.edit = 1068, .spinner = 1067}),
          Spin(P::ShineAngle, {.edit = 1069, .spinner = 1070}),
          Spin(P::SmoothDistance, {.edit = 1093, .spinner = 1094}).Redraw(),
          Spin(P::SmoothAttack, {.edit = 1095, .spinner = 1096}),
          Spin(P::Diffuse, {.edit = 1100, .spinner = 1101}),
          Spin(P::RoomReflection, {.edit = 1102, .spinner = 1103}),
          Switch(P::UseMaterialID, 1085, Spin(P::MaterialID, {.edit = 1072, .spinner = 1073}))
              .Redraw(),
          Switch(P::UseSmoothingGroup, 1097,
                 Spin(P::SmoothingGroup, {.edit = 1098, .spinner = 1099}))
              .Redraw(),
          Spin(P::LightPerFace, {.edit = 1074, .spinner = 1075}).Redraw(),
          Spin(P::Threshold, {.edit = 1081, .spinner = 1082}),
          LabelledBox(P::UseUVCoords, 1088).Redraw(),
          Spin(P::ULights, {.edit = 1071, .spinner = 1076}).Redraw(),
          Spin(P::VLights, {.edit = 1077, .spinner = 1078}).Redraw(),
          LabelledBox(P::ShowLights, 1091).NotAnimated().Redraw(),
          Spin(P::Iteration, {.edit = 1079, .spinner = 1080}).Redraw(),
          LabelledBox(P::ShowIteration, 1092).NotAnimated().Redraw(),
          LabelledBox(P::SelfLight, 1086),
          LabelledBox(P::UseReflection, 1087),
          LabelledBox(P::IntersectionTest, 1104),
          Attenuation<P>(),
          Button("Exclude...", kExclusionButton),
      }};
  return layout;
}

const norvik::MapLayout& ObjLightShadowsLayout() {
  using P = ShadowParam;
  // Numbers such as 1071 and 1076 also stand in the globals layout, for other parameters; each
  // layout has its own set of control ids.
  static const norvik::MapLayout layout{
      1059,
      "Shadows",
      {
          Toggle(P::CastShadows, 1002),
          Toggle(P::UseGlobalSettings, 1089).Hidden(),
          RadioColumn(P::Type, {{"Use Shadow Maps", 1000}, {"Use Ray-Traced Shadows", 1001}}),
          Spin(P::MapBias, {.edit = 1003, .spinner = 1004}),
          Spin(P::Size, {.edit = 1071, .spinner = 1076}),
          Spin(P::SampleRange, {.edit = 1077, .spinner = 1078}),
          Toggle(P::AbsoluteMapBias, 1090),
          Spin(P::RayTraceBias, {.edit = 1069, .spinner = 1070}),
      }};
  return layout;
}

const norvik::MapLayout& ParticleLightGlobalsLayout() {
  using P = ParticleLightParam;
  // The exclusion button has the same id as in the object light's layout, since one dialog class
  // serves both.
  static const norvik::MapLayout layout{1055,
                                        "Globals",
                                        {
                                            LabelledBox(P::UseLight, 1083).NotAnimated(),
                                            Switch(P::UseColor, 1084, ColorBox(P::Color, 1040)),
                                            Spin(P::Multiplier, {.edit = 1068, .spinner = 1067}),
                                            Spin(P::Angle, {.edit = 1069, .spinner = 1070}),
                                            Attenuation<P>(),
                                            Button("Exclude...", kExclusionButton),
                                        }};
  return layout;
}

const norvik::MapLayout& ParticleMagicLayout() {
  using P = LightMagicParam;
  static const norvik::MapLayout layout{
      1056,
      "Particle Magic",
      {
          Spin(P::ParticleLife, {.edit = 1013, .spinner = 1014}),
          LabelledBox(P::ColorRandomOn, 1096),
          Spin(P::HueVariation, {.edit = 1286, .spinner = 1287}),
          Spin(P::SatVariation, {.edit = 1288, .spinner = 1289}),
          Spin(P::ValVariation, {.edit = 1290, .spinner = 1291}),
          Switch(P::AngleRandomOn, 1097, Spin(P::AngleVariation, {.edit = 1041, .spinner = 1042})),
          Spin(P::RandomSeed, {.edit = 1045, .spinner = 1046}),
      }};
  return layout;
}

std::shared_ptr<ObjectEditor> MakeObjLightEditor() {
  // One dialog object per editor: the bind function shares ownership of it and points it at each
  // light in turn.
  const auto dialog = std::make_shared<ShineDlgProc>();
  // Switching UV coordinates off puts back one light in each direction.
  const auto bindUv = [](norvik::ParamMap& map, bool opened) {
    if (!opened) return;
    map.setValItemProc(ObjLightParam::UseUVCoords, [&map](norvik::ParamMapItem& item) {
      auto* block = dynamic_cast<IParamBlock*>(map.getIPBlock());
      // Nothing to do when the box has just been switched on.
      if (!block || block->GetInt(Index(ObjLightParam::UseUVCoords), item.getTime())) return;
      for (const ObjLightParam id : {ObjLightParam::ULights, ObjLightParam::VLights}) {
        // A direction already at 1 is not written again: from 4 by 1, only ULights changes.
        if (block->GetInt(Index(id), item.getTime()) == 1) continue;
        block->SetValue(Index(id), item.getTime(), 1);
        map.map(id);
      }
    });
  };
  return std::make_shared<PageEditor>(std::vector<EditorPage>{
      {.layout = ObjLightGlobalsLayout(),
       .arrays = BlockOf<ShineLight, &ShineLight::GlobalsBlock>,
       .bind =
           [dialog, bindUv](norvik::ParamMap& map, Object& object, bool opened) {
             BindShine(map, object, opened, dialog);
             bindUv(map, opened);
           }},
      {.layout = ObjLightShadowsLayout(),
       .flags = kRollupClosed,
       .arrays = BlockOf<ObjLight, &ObjLight::ShadowsBlock>},
  });
}

std::shared_ptr<ObjectEditor> MakeParticleLightEditor() {
  // There is no UV handler here, so BindShine is the whole binding.
  const auto dialog = std::make_shared<ShineDlgProc>();
  return std::make_shared<PageEditor>(std::vector<EditorPage>{
      {.layout = ParticleLightGlobalsLayout(),
       .arrays = BlockOf<ShineLight, &ShineLight::GlobalsBlock>,
       .bind = [dialog](norvik::ParamMap& map, Object& object,
                        bool opened) { BindShine(map, object, opened, dialog); }},
      {.layout = ParticleMagicLayout(),
       .flags = kRollupClosed,
       .arrays = BlockOf<ParticleLight, &ParticleLight::MagicBlock>},
  });
}

}  // namespace glintfx
