#include "glintfx/flare/ui/rollup_tables.h"

#include "glintfx/flare/ui/flare_rows.h"

namespace glintfx {

using namespace norvik::items;
using namespace flare_rows;
using norvik::MapRow;
using norvik::Pid;
using norvik::SpinnerRange;

MapRow FadeTypeRadio(int pid, int none, int offScreen, int offLens) {
  return Group(
      "Fade", {RadioLine(pid, {{"None", none}, {"Off Screen", offScreen}, {"Off Lens", offLens}})});
}

norvik::MapRows ChannelsItemDescs() {
  return {
      Switch(kUseObjectChannelId, "Object ID:", 1156,
             IntSpinner(kObjectChannelId, "", 1158, 1160, 0, kMaxCount)),
      Switch(kUseMaterialChannelId, "Material ID:", 1157,
             IntSpinner(kMaterialChannelId, "", 1159, 1161, 0, kMaxCount)),
  };
}

norvik::MapRows FractalItemDescs() {
  using P = FractalParam;
  return {
      ComboBox(P::Type, "Type:", 1307, {"Gaseous", "Fire", "Electric"}),
      Spin(P::Intensity, "Intensity:", 1245, 1246),
      Spin(P::Scale, "Scale:", 1247, 1248),
      Spin(P::PeakBlend, "Peak Blend:", 1249, 1250, kAny),
      Spin(P::Detail, "Detail:", 1256, 1257, {1, kLimit, 1}),
      Spin(P::Phase, "Phase:", 1254, 1255, kAny),
      Spin(P::Angle, "Angle:", 1258, 1259, kAnyWholeSteps),
      Spin(P::Drift, "Drift:", 1260, 1261, kAny),
      Spin(P::Density, "Density:", 1262, 1263),
      Spin(P::Brightness, "Brightness:", 1264, 1265),
      Spin(P::Radius, "Radius:", 1266, 1267),
      Spin(P::ExpBlend, "Exp. Blend:", 1268, 1269, kAny),
      Switch(P::ColorOn, "Color:", 1302, ColorSwatch(P::Color, "", 1296)),
      CheckBox(P::PositionStaticOn, "Static Position", 1304),
  };
}

const norvik::MapLayout& MainRollupLayout() {
  using P = GlobalsParam;
  static const norvik::MapLayout layout{
      101,
      "Lensflare Globals",
      {
          Spin(P::MasterIntensity, "Intensity:", 1000, 1005),
          Spin(P::Anamorphic, "Anamorphic:", 1001, 1004, {0, 100}),
          Spin(P::Whiteness, "Whiteness:", 1002, 1006, kUnit),
          Spin(P::Value, "Value:", 1003, 1008, kUnit),
          Spin(P::MinIntensity, "Min. Intensity:", 1211, 1212),
          Spin(P::ObjectiveRadius, "Objective Rad.:", 1067, 1068, {1, kLimit}),
          Switch(P::ColorOn, "Color:", 1074, ColorSwatch(P::Color, "", 1007)),
          Group("Options", {Grid(2, {CheckBox(P::GlowBehindObjects, "Behind Objects", 1070),
                                     CheckBox(P::Static, "Static", 1072),
                                     CheckBox(P::NoScale, "No Scale", 1073),
                                     CheckBox(P::AlwaysOn, "Always on", 1083)})}),
          Group("Elements", {Grid(2, {CheckBox(P::Glow, "Glow", 1075),
                                      CheckBox(P::OuterGlow, "Outer Glow", 1076),
                                      CheckBox(P::AnamorphicStreaks, "Anam. Streaks", 1077),
                                      CheckBox(P::RandomStreaks, "Rand. Streaks", 1078),
                                      CheckBox(P::InterferenceStreaks, "Interference", 1085),
                                      CheckBox(P::StarFilter, "Star Filter", 1079),
                                      CheckBox(P::CentralRing, "Central Ring", 1080),
                                      CheckBox(P::LensReflections, "Reflections", 1081),
                                      CheckBox(P::FractalTempest, "Fractal Tempest", 1099)})}),
          Field("Viewports:", CheckBox(kSelectableId, "Selectable", flare_ids::kSelectable))
              .LabelId(flare_ids::kSelectableLabel)
              .Disabled()
              .InPart(1),
          Line({ImageButton(kPreviewId, "Preview-Switch", 1309).InPart(1),
                Button("Properties", flare_ids::kProperties)}),
      }};
  return layout;
}

const norvik::MapLayout& ChannelsRollupLayout() {
  static const norvik::MapLayout layout{130, "Channels", ChannelsItemDescs()};
  return layout;
}

namespace {

using P = GlobalsParam;

std::vector<FlareRollupPage> MakePages() {
  std::vector<FlareRollupPage> pages;
  auto add = [&](FlareRollup bit, FlareBlock block, bool preview, int dialog, std::string title,
                 const norvik::MapRows& rows) {
    pages.push_back({bit, block, preview, {dialog, std::move(title), rows}});
  };
  add(FlareRollup::Attenuation, FlareBlock::Globals, false, 140, "Attenuation",
      {
          Line({Check("Show", flare_ids::kShowAttenuation),
                CheckBox(P::AttenuationOn, "Use", flare_ids::kUseAttenuation)}),
          Spin(P::AttenuationStart, "Start:", 1064, 1063, kWholeSteps).Redraw(),
          Spin(P::AttenuationEnd, "End:", 1066, 1065, kWholeSteps).Redraw(),
      });
  add(FlareRollup::VolumeRadius, FlareBlock::Globals, false, 141, "Volume Radius",
      {
          Line({Check("Show", flare_ids::kShowRadius),
                CheckBox(P::RadiusOn, "Use", flare_ids::kUseRadius)}),
          Spin(P::Radius, "Radius:", 1009, 1012, kWholeSteps).Redraw(),
          Spin(P::RadiusCover, "Cover:", 1015, 1016, kUnit),
      });
  add(FlareRollup::Fade, FlareBlock::Globals, false, 142, "Fade",
      {
          Switch(P::FadeOffScreen, "Off Screen:", 1294,
                 Spin(P::FadeOffScreenFactor, "", 1094, 1095)),
          Switch(P::FadeOffLens, "Off Lens:", 1295, Spin(P::FadeOffLensFactor, "", 1096, 1097)),
          Switch(P::CenterFade, "Center:", 1296, Spin(P::CenterFadeFactor, "", 1092, 1093)),
      });
  add(FlareRollup::Blur, FlareBlock::Globals, true, 143, "Blur",
      {
          Spin(P::Blur, "Blur:", 1024, 1025),
          Group("Distance Blur", {CheckBox(P::DistanceBlurOn, "On", 1091),
                                  Spin(P::DistanceBlur, "Blur:", 1026, 1027),
                                  Spin(P::DistanceBlurStart, "Start:", 1069, 1090, kWholeSteps),
                                  Spin(P::DistanceBlurEnd, "End:", 1094, 1095, kWholeSteps)}),
          Switch(P::MotionBlur, "Motion Blur:", 1092, Spin(P::MotionBlurFactor, "", 1028, 1029)),
      });
  add(FlareRollup::Particles, FlareBlock::Globals, false, 138, "Particle Magic",
      {
          IntSpinner(P::ParticleLife, "Life:", 1013, 1014, 0, kMaxCount),
          Group("Color", {CheckBox(P::ParticleColorRandomOn, "Random", 1096),
                          Spin(P::ParticleHueVariation, "Hue:", 1286, 1287),
                          Spin(P::ParticleSaturationVariation, "Saturation:", 1288, 1289),
                          Spin(P::ParticleValueVariation, "Value:", 1290, 1291)}),
          Switch(P::ParticleIntensityRandomOn, "Intensity:", 1097,
                 Spin(P::ParticleIntensityVariation, "", 1041, 1042)),
          Group("Rotation", {Switch(P::ParticleRotationRandomOn, "Random:", 1098,
                                    Spin(P::ParticleRotationVariation, "", 1043, 1044)),
                             Spin(P::ParticleRotationSpeed, "Speed:", 1284, 1285, kAny)}),
          Spin(P::ParticleRandomSeed, "Seed:", 1045, 1046, {0, kLimit, 0.0147f}),
      });
  auto medium = [](std::string title, Pid on, Pid color, int colorEdit, Pid trans, int transEdit,
                   int check, int colorSpin, int transSpin) {
    return Group(std::move(title), {CheckBox(on, "Fade in", check),
                                    Spin(color, "Color:", colorEdit, colorSpin, kUnit),
                                    Spin(trans, "Transparency:", transEdit, transSpin, kUnit)});
  };
  add(FlareRollup::Atmospherics, FlareBlock::Globals, false, 139, "Fade in Atmospheric",
      {
          medium("Fog", P::FadeInFogOn, P::FogColorFactor, 1010, P::FogTransFactor, 1011, 1086,
                 1017, 1028),
          medium("Volume Light", P::FadeInVolumeLightOn, P::VolumeLightColorFactor, 1018,
                 P::VolumeLightTransFactor, 1029, 1087, 1019, 1030),
          medium("Combustion", P::FadeInCombustionOn, P::CombustionColorFactor, 1020,
                 P::CombustionTransFactor, 1031, 1088, 1021, 1032),
          medium("Other Atmospherics", P::FadeInAtmosOn, P::AtmosColorFactor, 1022,
                 P::AtmosTransFactor, 1033, 1089, 1023, 1034),
      });
  {
    using G = GlowParam;
    add(FlareRollup::Glow, FlareBlock::Glow, true, 102, "Glow",
        {Spin(G::Intensity, "Intensity:", 1003, 1009), Spin(G::Depth, "Depth:", 1007, 1008),
         Spin(G::Radius, "Radius:", 1002, 1006, {0, kLimit, 0.05f}),
         Spin(G::Whiteness, "Whiteness:", 1004, 1010, kUnit),
         FadeTypeRadio(Index(G::FadeType), 1262, 1263, 1264)});
  }
  {
    using O = OuterGlowParam;
    add(FlareRollup::OuterGlow, FlareBlock::OuterGlow, true, 105, "Outer Glow",
        {Spin(O::Intensity, "Intensity:", 1012, 1013), Spin(O::Density, "Density:", 1014, 1015),
         Spin(O::Brightness, "Brightness:", 1016, 1017), Spin(O::Radius, "Radius:", 1004, 1011),
         ColorSwatch(O::Color, "Color:", 1005),
         FadeTypeRadio(Index(O::FadeType), 1265, 1266, 1267)});
  }
  {
    using A = AnamorphicStreaksParam;
    add(FlareRollup::AnamorphicStreaks, FlareBlock::AnamorphicStreaks, true, 106,
        "Anamorphic Streaks",
        {Spin(A::Intensity, "Intensity:", 1023, 1028), Spin(A::Density, "Density:", 1024, 1029),
         Spin(A::Brightness, "Brightness:", 1025, 1030), Spin(A::Radius1, "Radius 1:", 1026, 1031),
         Spin(A::Radius2, "Radius 2:", 1006, 1019), Spin(A::Width1, "Width 1:", 1007, 1020),
         Spin(A::Width2, "Width 2:", 1008, 1021),
         Spin(A::ExpBlend, "Exp. Blend:", 1009, 1022, kAny), ColorSwatch(A::Color, "Color:", 1027),
         FadeTypeRadio(Index(A::FadeType), 1259, 1260, 1261)});
  }
  {
    using R = RandomStreaksParam;
    auto range = [](std::string title, Pid random, int check, Pid min, int minEdit, int minSpin,
                    Pid max, int maxEdit, int maxSpin) {
      return Group(
          std::move(title),
          {CheckBox(random, "Random", check),
           Line({Spin(min, "Min:", minEdit, minSpin), Spin(max, "Max:", maxEdit, maxSpin)})});
    };
    add(FlareRollup::RandomStreaks, FlareBlock::RandomStreaks, true, 107, "Random Streaks",
        {Spin(R::Intensity, "Intensity:", 1051, 1052),
         range("Density", R::RandomDensity, 1033, R::MinDensity, 1058, 1059, R::MaxDensity, 1025,
               1030),
         range("Brightness", R::RandomBrightness, 1034, R::MinBrightness, 1026, 1031,
               R::MaxBrightness, 1027, 1032),
         range("Radius", R::RandomRadius, 1039, R::MinRadius, 1035, 1036, R::MaxRadius, 1037, 1038),
         range("Width", R::RandomWidth, 1044, R::MinWidth, 1040, 1041, R::MaxWidth, 1042, 1043),
         IntSpinner(R::Cycle, "Cycle:", 1045, 1046, -kMaxCount, kMaxCount),
         Spin(R::Angle, "Angle:", 1047, 1048, kAnyWholeSteps),
         IntSpinner(R::Count, "Count:", 1049, 1050, 1, kMaxCount),
         Spin(R::RandomSeed, "Seed:", 1053, 1054),
         Spin(R::ZoomRotate, "Zoom Rotate:", 1055, 1056, kAnyWholeSteps),
         FadeTypeRadio(Index(R::FadeType), 1274, 1275, 1276)});
  }
  {
    using I = InterferenceStreaksParam;
    add(FlareRollup::InterferenceStreaks, FlareBlock::InterferenceStreaks, true, 132,
        "Interference Streaks",
        {Spin(I::Intensity, "Intensity:", 1213, 1214),
         Spin(I::Radius, "Radius:", 1220, 1221, {0.1, kLimit, 0.05f}),
         Spin(I::Count, "Count:", 1215, 1216), Spin(I::Structure, "Structure:", 1217, 1218),
         Spin(I::Detail, "Detail:", 1003, 1009, {1, kLimit}),
         Spin(I::Phase, "Phase:", 1004, 1011, kAny), Spin(I::Density, "Density:", 1297, 1298),
         Spin(I::Brightness, "Brightness:", 1299, 1300),
         Spin(I::Angle, "Angle:", 1222, 1223, kAnyWholeSteps),
         Switch(I::ExpBlendOn, "Exp. Blend:", 1280, Spin(I::ExpBlend, "", 1005, 1012, kAny)),
         Switch(I::ColorOn, "Color:", 1303, ColorSwatch(I::Color, "", 1301)),
         FadeTypeRadio(Index(I::FadeType), 1271, 1272, 1273)});
  }
  {
    using C = CentralRingParam;
    add(FlareRollup::CentralRing, FlareBlock::CentralRing, true, 108, "Central Ring",
        {Spin(C::Intensity, "Intensity:", 1060, 1061), Spin(C::Density, "Density:", 1062, 1063),
         Spin(C::Brightness, "Brightness:", 1064, 1065), Spin(C::Radius, "Radius:", 1066, 1067),
         Spin(C::Width, "Width:", 1006, 1019), ColorSwatch(C::Color, "Color:", 1068),
         CheckBox(C::Static, "Static", 1314), FadeTypeRadio(Index(C::FadeType), 1268, 1269, 1270)});
  }
  {
    using S = StarFilterParam;
    add(FlareRollup::StarFilter, FlareBlock::StarFilter, true, 109, "Star Filter",
        {Spin(S::Intensity, "Intensity:", 1076, 1077), Spin(S::Rotate, "Rotate:", 1078, 1079, kAny),
         Spin(S::ZoomRotate, "Zoom Rotate:", 1080, 1082, kAny),
         Spin(S::ExpBlend, "Exp. Blend:", 1083, 1084, kAny),
         Spin(S::RadiusFactor, "Radius Factor:", 1081, 1085),
         Spin(S::WidthFactor, "Width Factor:", 1086, 1087),
         FadeTypeRadio(Index(S::FadeType), 1277, 1278, 1279)});
  }
  {
    using L = LensReflectionsParam;
    add(FlareRollup::LensReflections, FlareBlock::LensReflections, true, 110, "Lens Reflections",
        {Spin(L::Intensity, "Intensity:", 1098, 1099), Spin(L::Rotate, "Rotate:", 1096, 1097, kAny),
         Spin(L::ZoomRotate, "Zoom Rotate:", 1094, 1095, kAny),
         Spin(L::ZoomScale, "Zoom Scale:", 1085, 1086, {0.01, kLimit}),
         Spin(L::Scale, "Scale:", 1111, 1112, {0.01, kLimit}), Spin(L::Blur, "Blur:", 1109, 1110),
         Group("Edges", {CheckBox(L::EdgeEffects, "Edge Effects", 1100),
                         Spin(L::EdgeStretch, "Stretch:", 1196, 1197),
                         Spin(L::EdgeSize, "Size:", 1089, 1090),
                         Spin(L::EdgeIntensity, "Intensity:", 1101, 1102)}),
         Group("Lighting", {Line({CheckBox(L::LightingOn, "On", 1104),
                                  CheckBox(L::FovSwitch, "FOV Switch", 1103)}),
                            Spin(L::LightFactor, "Factor:", 1198, 1199, kUnit),
                            Spin(L::SelfIlluminate, "Self Illum.:", 1105, 1106),
                            Spin(L::LightIntensity, "Intensity:", 1107, 1108),
                            Spin(L::LightSizeFactor, "Size Factor:", 1200, 1201)}),
         FadeTypeRadio(Index(L::FadeType), 1281, 1282, 1283)});
  }
  add(FlareRollup::Fractal, FlareBlock::Fractal, true, 137, "Fractal Tempest", FractalItemDescs());
  return pages;
}

}  // namespace

const std::vector<FlareRollupPage>& FlareRollupPages() {
  static const std::vector<FlareRollupPage> pages = MakePages();
  return pages;
}

}  // namespace glintfx
