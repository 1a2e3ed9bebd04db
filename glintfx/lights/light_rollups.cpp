#include "glintfx/lights/light_rollups.h"

#include "desktop/screen.h"
#include "glintfx/base/page_editor.h"
#include "glintfx/lights/obj_light.h"
#include "glintfx/lights/particle_light.h"
#include "host/sdk/interface.h"
#include "norvik/maps/param_map.h"

namespace glintfx {
namespace {

using namespace norvik::items;
using norvik::MapRow;
using norvik::Pid;
using norvik::SpinnerRange;

constexpr float kLimit = norvik::kNoLimit;
constexpr SpinnerRange kPositive{0, kLimit, 0.1f};
constexpr SpinnerRange kAny{-kLimit, kLimit, 0.1f};
constexpr SpinnerRange kAngle{0.5f, 180, 0.1f};

MapRow Switch(Pid pid, std::string label, int id) { return Field(label, CheckBox(pid, "", id)); }

// The attenuation group that both lights have.
MapRow Attenuation(const ShineIds& ids) {
  return Group(
      "Attenuation",
      {Switch(ids.useAttenuation, "Use:", 1062).Redraw(),
       FloatSpinner(ids.startRange, "Start Range:", 1064, 1063, kPositive).Redraw(),
       FloatSpinner(ids.endRange, "End Range:", 1066, 1065, kPositive).Redraw(),
       Switch(ids.showAttenuation, "Show:", 1050).NotAnimated().Redraw(),
       IntSpinner(ids.reduceShow, "Reduce:", 1089, 1090, 1, kMaxCount).NotAnimated().Redraw()});
}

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
      if (ShineLight* light = light_.get(); light && GetCOREInterface()) {
        GetCOREInterface()->DoExclusionListDialog(light->exclusions, true);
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
  Weak<ShineLight> light_;
};

// After the user moves one end of the range past the other, the other follows.
void KeepRangeInOrder(norvik::ParamMap& map, const ShineIds& ids) {
  const auto follow = [&map](Pid moved, Pid other, bool movedIsStart) {
    map.setValItemProc(moved, [&map, moved, other, movedIsStart](norvik::ParamMapItem& item) {
      auto* block = dynamic_cast<IParamBlock*>(map.getIPBlock());
      if (!block) return;
      const TimeValue t = item.getTime();
      const float value = block->GetFloat(moved, t), bound = block->GetFloat(other, t);
      if (movedIsStart ? value > bound : value < bound) {
        block->SetValue(int{other}, t, value);
        map.map(other);
      }
    });
  };
  follow(ids.startRange, ids.endRange, true);
  follow(ids.endRange, ids.startRange, false);
}

void BindShine(norvik::ParamMap& map, Object& object, bool opened,
               const std::shared_ptr<ShineDlgProc>& dialog) {
  auto& light = static_cast<ShineLight&>(object);
  dialog->SetObject(&light);
  if (!opened) return dialog->ShowText(map.getHWnd());
  map.setUserDlgClass(dialog);
  KeepRangeInOrder(map, light.Ids());
}

}  // namespace

const norvik::MapLayout& ObjLightGlobalsLayout() {
  using P = ObjLightParam;
  static const ShineIds ids = ShineIds::Of<P>();
  static const norvik::MapLayout layout{
      1057,
      "Globals",
      {
          Switch(P::UseLight, "On:", 1083).NotAnimated().Redraw(),
          Field(CheckBox(P::UseColor, "Color:", 1084), ColorSwatch(P::Color, "", 1040)),
          FloatSpinner(P::Multiplier, "Multiplier:", 1068, 1067, kAny),
          FloatSpinner(P::ShineAngle, "Shine Angle:", 1069, 1070, kAngle),
          FloatSpinner(P::SmoothDistance, "S Distance:", 1093, 1094, kPositive).Redraw(),
          FloatSpinner(P::SmoothAttack, "S Attack:", 1095, 1096, kAny),
          FloatSpinner(P::Diffuse, "Diffuse:", 1100, 1101, {0, 1, 0.01f}),
          FloatSpinner(P::RoomReflection, "Room Ref. :", 1102, 1103, {0, 1, 0.01f}),
          Field(CheckBox(P::UseMaterialID, "Mat. ID:", 1085),
                IntSpinner(P::MaterialID, "", 1072, 1073, 1, kMaxCount))
              .Redraw(),
          Field(CheckBox(P::UseSmoothingGroup, "Sm.Group:", 1097),
                IntSpinner(P::SmoothingGroup, "", 1098, 1099, 1, kMaxCount))
              .Redraw(),
          IntSpinner(P::LightPerFace, "FaceReduce:", 1074, 1075, 1, kMaxCount).Redraw(),
          FloatSpinner(P::Threshold, "Threshold:", 1081, 1082, {0, kLimit, 0.001f}),
          Switch(P::UseUVCoords, "Use UV:", 1088).Redraw(),
          IntSpinner(P::ULights, "U Lights:", 1071, 1076, 1, kMaxCount).Redraw(),
          IntSpinner(P::VLights, "V Lights:", 1077, 1078, 1, kMaxCount).Redraw(),
          Switch(P::ShowLights, "Show:", 1091).NotAnimated().Redraw(),
          IntSpinner(P::Iteration, "Iteration:", 1079, 1080, 0, kMaxCount).Redraw(),
          Switch(P::ShowIteration, "Show:", 1092).NotAnimated().Redraw(),
          Switch(P::SelfLight, "Self Light:", 1086),
          Switch(P::UseReflection, "Reflection:", 1087),
          Switch(P::IntersectionTest, "Inters. Test:", 1104),
          Attenuation(ids),
          Button("Exclude...", kExclusionButton),
      }};
  return layout;
}

const norvik::MapLayout& ObjLightShadowsLayout() {
  using P = ShadowParam;
  static const norvik::MapLayout layout{
      1059,
      "Shadows",
      {
          CheckBox(P::CastShadows, "Cast Shadows", 1002),
          CheckBox(P::UseGlobalSettings, "Use Global Settings", 1089).Hidden(),
          RadioColumn(P::Type, {{"Use Shadow Maps", 1000}, {"Use Ray-Traced Shadows", 1001}}),
          FloatSpinner(P::MapBias, "Map Bias:", 1003, 1004, kPositive),
          IntSpinner(P::Size, "Size:", 1071, 1076, 1, kMaxCount),
          FloatSpinner(P::SampleRange, "Sample Range:", 1077, 1078, {0, 20, 0.1f}),
          CheckBox(P::AbsoluteMapBias, "Absolute Map Bias", 1090),
          FloatSpinner(P::RayTraceBias, "Ray Trace Bias:", 1069, 1070, {0, 20, 0.1f}),
      }};
  return layout;
}

const norvik::MapLayout& ParticleLightGlobalsLayout() {
  using P = ParticleLightParam;
  static const ShineIds ids = ShineIds::Of<P>();
  static const norvik::MapLayout layout{
      1055,
      "Globals",
      {
          Switch(P::UseLight, "On:", 1083).NotAnimated(),
          Field(CheckBox(P::UseColor, "Color:", 1084), ColorSwatch(P::Color, "", 1040)),
          FloatSpinner(P::Multiplier, "Multiplier:", 1068, 1067, kPositive),
          FloatSpinner(P::Angle, "Angle:", 1069, 1070, kAngle),
          Attenuation(ids),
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
          IntSpinner(P::ParticleLife, "Particle Life:", 1013, 1014, 0, kMaxCount),
          Switch(P::ColorRandomOn, "Ran. Color:", 1096),
          FloatSpinner(P::HueVariation, "Hue:", 1286, 1287, kPositive),
          FloatSpinner(P::SatVariation, "Sat:", 1288, 1289, kPositive),
          FloatSpinner(P::ValVariation, "Val:", 1290, 1291, kPositive),
          Field(CheckBox(P::AngleRandomOn, "Ran. Angle:", 1097),
                FloatSpinner(P::AngleVariation, "", 1041, 1042, kPositive)),
          FloatSpinner(P::RandomSeed, "Ran. Seed:", 1045, 1046, kPositive),
      }};
  return layout;
}

std::shared_ptr<ObjectEditor> MakeObjLightEditor() {
  const auto dialog = std::make_shared<ShineDlgProc>();
  // Switching UV coordinates off puts back one light in each direction.
  const auto bindUv = [](norvik::ParamMap& map, bool opened) {
    if (!opened) return;
    map.setValItemProc(ObjLightParam::UseUVCoords, [&map](norvik::ParamMapItem& item) {
      auto* block = dynamic_cast<IParamBlock*>(map.getIPBlock());
      if (!block || block->GetInt(Index(ObjLightParam::UseUVCoords), item.getTime())) return;
      for (const ObjLightParam id : {ObjLightParam::ULights, ObjLightParam::VLights}) {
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
