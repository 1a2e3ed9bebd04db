/*
 * Builds the constant tables that tie flare parameters to the numbered controls of the rollup
 * dialogs. Small builders return one group row each, for the fade choice, an atmospheric medium or
 * a random spread, and MakePages nests them with single rows into the pages it lists. The main and
 * channels rollups stay outside that list and have accessors of their own. Each layout, and the
 * page list, is a function-local static, so it is built on the first call and later callers share
 * the same object by reference. Control ids repeat between dialogs with different meanings, so an
 * id must be read together with its dialog number.
 */
#include "glintfx/flare/ui/rollup_tables.h"

#include "glintfx/base/param_items.h"

namespace glintfx {

using namespace norvik::items;
using namespace param_items;
using norvik::MapRow;

// The three buttons must have consecutive ids in the dialog, because only the first is passed in.
// With 1262 as firstButton, None is 1262, Off Screen 1263 and Off Lens 1264.
MapRow FadeTypeRadio(norvik::Pid pid, int firstButton) {
  return Group("Fade", {RadioLine(pid, {{"None", firstButton},
                                        {"Off Screen", firstButton + 1},
                                        {"Off Lens", firstButton + 2}})});
}

// The caller supplies only the control ids; the title and the three parameters come from the table
// below, so a medium can't be paired with another medium's parameters.
MapRow MediumGroup(Medium medium, const MediumIds& ids) {
  using P = GlobalsParam;
  // Rows are found by position, so they must stand in the order of the Medium enumerators. Moving
  // a row, or adding an enumerator in the middle, would bind a group's controls to the wrong
  // parameters without a compile error.
  const struct {
    const char* title;
    GlobalsParam fadeIn, color, transparency;
  } groups[] = {
      {"Fog", P::FadeInFogOn, P::FogColorFactor, P::FogTransFactor},
      {"Volume Light", P::FadeInVolumeLightOn, P::VolumeLightColorFactor,
       P::VolumeLightTransFactor},
      {"Combustion", P::FadeInCombustionOn, P::CombustionColorFactor, P::CombustionTransFactor},
      {"Other Atmospherics", P::FadeInAtmosOn, P::AtmosColorFactor, P::AtmosTransFactor},
  };
  // The cast is used directly as an index with no range check, so medium must be an enumerator
  // that has a row above.
  const auto& group = groups[static_cast<int>(medium)];
  return Group(group.title, {Toggle(group.fadeIn, ids.fadeIn), Spin(group.color, ids.color),
                             Spin(group.transparency, ids.transparency)});
}

// Works like MediumGroup, but for a toggle with a minimum and a maximum. For Spread::Density with
// random = 1033, the group is titled Density and its first row binds RandomDensity to control
// 1033, followed by MinDensity and MaxDensity.
MapRow SpreadGroup(Spread spread, const SpreadIds& ids, SpreadShape shape) {
  using R = RandomStreaksParam;
  // Looked up by position as well, so the rows must follow the order of the Spread enumerators.
  const struct {
    const char* title;
    RandomStreaksParam random, min, max;
  } groups[] = {
      {"Density", R::RandomDensity, R::MinDensity, R::MaxDensity},
      {"Brightness", R::RandomBrightness, R::MinBrightness, R::MaxBrightness},
      {"Radius", R::RandomRadius, R::MinRadius, R::MaxRadius},
      {"Width", R::RandomWidth, R::MinWidth, R::MaxWidth},
  };
  const auto& group = groups[static_cast<int>(spread)];
  // The rows are made before the shape is tested, so both shapes bind the same parameters and ids
  // and differ only in how the rows are nested.
  const MapRow min = Spin(group.min, ids.min), max = Spin(group.max, ids.max);
  const MapRow random = Toggle(group.random, ids.random);
  // Here the two spinners are wrapped in one Line, which gives the group two rows; any other shape
  // gets three.
  if (shape == SpreadShape::MinAndMaxInLine) return Group(group.title, {random, Line({min, max})});
  return Group(group.title, {random, min, max});
}

// Hands out a reference to one shared list, so a caller may keep it without copying.
const std::vector<std::string>& FractalTypeNames() {
  static const std::vector<std::string> names = {"Gaseous", "Fire", "Electric"};
  return names;
}

// Returns rows without a dialog number, so that they can be placed in a layout; whichever dialog
// takes them needs controls with these ids. The ids of the two fields interleave: Object ID uses
// 1156, 1158 and 1160, Material ID uses 1157, 1159 and 1161. Both spinners run from 0 to
// kMaxCount.
norvik::MapRows ChannelsItemDescs() {
  return {
      Field(CheckBox(kUseObjectChannelId, "Object ID:", 1156),
            IntSpinner(kObjectChannelId, "", 1158, 1160, 0, kMaxCount)),
      Field(CheckBox(kUseMaterialChannelId, "Material ID:", 1157),
            IntSpinner(kMaterialChannelId, "", 1159, 1161, 0, kMaxCount)),
  };
}

// The rows are kept apart from their page, which MakePages adds as dialog 137. The ids are fixed
// here, so another dialog that takes these rows must use the same numbers.
norvik::MapRows FractalItemDescs() {
  using P = FractalParam;
  // Phase takes 1254 and 1255 although it comes after Detail at 1256 and 1257. The rows don't
  // follow the numeric order of the ids, so a new row's ids can't be worked out from its
  // neighbours.
  return {
      Choice(P::Type, 1307, FractalTypeNames()),
      Spin(P::Intensity, {.edit = 1245, .spinner = 1246}),
      Spin(P::Scale, {.edit = 1247, .spinner = 1248}),
      Spin(P::PeakBlend, {.edit = 1249, .spinner = 1250}),
      Spin(P::Detail, {.edit = 1256, .spinner = 1257}),
      Spin(P::Phase, {.edit = 1254, .spinner = 1255}),
      Spin(P::Angle, {.edit = 1258, .spinner = 1259}),
      Spin(P::Drift, {.edit = 1260, .spinner = 1261}),
      Spin(P::Density, {.edit = 1262, .spinner = 1263}),
      Spin(P::Brightness, {.edit = 1264, .spinner = 1265}),
      Spin(P::Radius, {.edit = 1266, .spinner = 1267}),
      Spin(P::ExpBlend, {.edit = 1268, .spinner = 1269}),
      Switch(P::ColorOn, 1302, ColorBox(P::Color, 1296)),
      Toggle(P::PositionStaticOn, 1304),
  };
}

const norvik::MapLayout& MainRollupLayout() {
  using P = GlobalsParam;
  // Most rows bind a GlobalsParam, but the Selectable box and the preview button carry ids of
  // their own, and the Properties button has only a control id. Selectable is declared disabled.
  // The nine toggles under Elements match the nine element pages in MakePages, though not in the
  // same order: here Star Filter comes before Central Ring.
  static const norvik::MapLayout layout{
      101,
      "Lensflare Globals",
      {
          Spin(P::MasterIntensity, {.edit = 1000, .spinner = 1005}),
          Spin(P::Anamorphic, {.edit = 1001, .spinner = 1004}),
          Spin(P::Whiteness, {.edit = 1002, .spinner = 1006}),
          Spin(P::Value, {.edit = 1003, .spinner = 1008}),
          Spin(P::MinIntensity, {.edit = 1211, .spinner = 1212}),
          Spin(P::ObjectiveRadius, {.edit = 1067, .spinner = 1068}),
          Switch(P::ColorOn, 1074, ColorBox(P::Color, 1007)),
          Group("Options", {Grid(2, {Toggle(P::GlowBehindObjects, 1070), Toggle(P::Static, 1072),
                                     Toggle(P::NoScale, 1073), Toggle(P::AlwaysOn, 1083)})}),
          Group("Elements",
                {Grid(2, {Toggle(P::Glow, 1075), Toggle(P::OuterGlow, 1076),
                          Toggle(P::AnamorphicStreaks, 1077), Toggle(P::RandomStreaks, 1078),
                          Toggle(P::InterferenceStreaks, 1085), Toggle(P::StarFilter, 1079),
                          Toggle(P::CentralRing, 1080), Toggle(P::LensReflections, 1081),
                          Toggle(P::FractalTempest, 1099)})}),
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
  // The rows are built once and kept in the static layout, so ChannelsItemDescs isn't run again on
  // later calls.
  static const norvik::MapLayout layout{130, "Channels", ChannelsItemDescs()};
  return layout;
}

namespace {

using P = GlobalsParam;

// Returns the pages in the order of the add calls below. Each call builds the whole list anew,
// which is why callers outside go through FlareRollupPages.
std::vector<FlareRollupPage> MakePages() {
  std::vector<FlareRollupPage> pages;
  // The block should be the one whose parameter enum the rows use. The preview flag is false for
  // the Globals pages except Blur, and true for the pages of all other blocks.
  auto add = [&](FlareRollup bit, FlareBlock block, bool preview, int dialog, std::string title,
                 const norvik::MapRows& rows) {
    // The title is a by-value parameter and can be moved; the rows arrive by const reference,
    // which lets the calls pass a braced list.
    pages.push_back({bit, block, preview, {dialog, std::move(title), rows}});
  };
  // Show is a Check with a control id and no parameter, while the toggle beside it is bound to
  // AttenuationOn. Start and end are both marked Redraw.
  add(FlareRollup::Attenuation, FlareBlock::Globals, false, 140, "Attenuation",
      {
          Line({Check("Show", flare_ids::kShowAttenuation),
                Toggle(P::AttenuationOn, flare_ids::kUseAttenuation)}),
          Spin(P::AttenuationStart, {.edit = 1064, .spinner = 1063}).Redraw(),
          Spin(P::AttenuationEnd, {.edit = 1066, .spinner = 1065}).Redraw(),
      });
  // Only Radius is marked Redraw here; RadiusCover isn't.
  add(FlareRollup::VolumeRadius, FlareBlock::Globals, false, 141, "Volume Radius",
      {
          Line({Check("Show", flare_ids::kShowRadius), Toggle(P::RadiusOn, flare_ids::kUseRadius)}),
          Spin(P::Radius, {.edit = 1009, .spinner = 1012}).Redraw(),
          Spin(P::RadiusCover, {.edit = 1015, .spinner = 1016}),
      });
  add(FlareRollup::Fade, FlareBlock::Globals, false, 142, "Fade",
      {
          Switch(P::FadeOffScreen, 1294,
                 Spin(P::FadeOffScreenFactor, {.edit = 1094, .spinner = 1095})),
          Switch(P::FadeOffLens, 1295, Spin(P::FadeOffLensFactor, {.edit = 1096, .spinner = 1097})),
          Switch(P::CenterFade, 1296, Spin(P::CenterFadeFactor, {.edit = 1092, .spinner = 1093})),
      });
  // The distance start and end sit in the group but outside the Switch, so they aren't tied to
  // DistanceBlurOn. Ids 1094 and 1095 mean DistanceBlurEnd here, FadeOffScreenFactor on the Fade
  // page and ZoomRotate on the Lens Reflections page.
  add(FlareRollup::Blur, FlareBlock::Globals, true, 143, "Blur",
      {
          Spin(P::Blur, {.edit = 1024, .spinner = 1025}),
          Group("Distance Blur", {Switch(P::DistanceBlurOn, 1091,
                                         Spin(P::DistanceBlur, {.edit = 1026, .spinner = 1027})),
                                  Spin(P::DistanceBlurStart, {.edit = 1069, .spinner = 1090}),
                                  Spin(P::DistanceBlurEnd, {.edit = 1094, .spinner = 1095})}),
          Switch(P::MotionBlur, 1092, Spin(P::MotionBlurFactor, {.edit = 1028, .spinner = 1029})),
      });
  // Intensity and rotation variation are each nested in the Switch of their random toggle. The
  // three colour variations stand beside a plain Toggle, and the rotation speed stays outside its
  // Switch.
  add(FlareRollup::Particles, FlareBlock::Globals, false, 138, "Particle Magic",
      {
          Spin(P::ParticleLife, {.edit = 1013, .spinner = 1014}),
          Group("Color", {Toggle(P::ParticleColorRandomOn, 1096),
                          Spin(P::ParticleHueVariation, {.edit = 1286, .spinner = 1287}),
                          Spin(P::ParticleSaturationVariation, {.edit = 1288, .spinner = 1289}),
                          Spin(P::ParticleValueVariation, {.edit = 1290, .spinner = 1291})}),
          Group("Intensity",
                {Switch(P::ParticleIntensityRandomOn, 1097,
                        Spin(P::ParticleIntensityVariation, {.edit = 1041, .spinner = 1042}))}),
          Group("Rotation",
                {Switch(P::ParticleRotationRandomOn, 1098,
                        Spin(P::ParticleRotationVariation, {.edit = 1043, .spinner = 1044})),
                 Spin(P::ParticleRotationSpeed, {.edit = 1284, .spinner = 1285})}),
          Spin(P::ParticleRandomSeed, {.edit = 1045, .spinner = 1046}),
      });
  // A spinner's id isn't always its edit's id plus one: Fog's transparency pairs 1011 with 1028,
  // while Volume Light's pairs 1029 with 1030.
  add(FlareRollup::Atmospherics, FlareBlock::Globals, false, 139, "Fade in Atmospheric",
      {
          MediumGroup(Medium::Fog, {.fadeIn = 1086,
                                    .color = {.edit = 1010, .spinner = 1017},
                                    .transparency = {.edit = 1011, .spinner = 1028}}),
          MediumGroup(Medium::VolumeLight, {.fadeIn = 1087,
                                            .color = {.edit = 1018, .spinner = 1019},
                                            .transparency = {.edit = 1029, .spinner = 1030}}),
          MediumGroup(Medium::Combustion, {.fadeIn = 1088,
                                           .color = {.edit = 1020, .spinner = 1021},
                                           .transparency = {.edit = 1031, .spinner = 1032}}),
          MediumGroup(Medium::Other, {.fadeIn = 1089,
                                      .color = {.edit = 1022, .spinner = 1023},
                                      .transparency = {.edit = 1033, .spinner = 1034}}),
      });
  {
    using G = GlowParam;
    // The braces around each element page limit its one-letter alias to that page, so a row can't
    // pick up the alias of the page before.
    add(FlareRollup::Glow, FlareBlock::Glow, true, 102, "Glow",
        {Spin(G::Intensity, {.edit = 1003, .spinner = 1009}),
         Spin(G::Depth, {.edit = 1007, .spinner = 1008}),
         Spin(G::Radius, {.edit = 1002, .spinner = 1006}),
         Spin(G::Whiteness, {.edit = 1004, .spinner = 1010}), FadeTypeRadio(G::FadeType, 1262)});
  }
  {
    using O = OuterGlowParam;
    add(FlareRollup::OuterGlow, FlareBlock::OuterGlow, true, 105, "Outer Glow",
        {Spin(O::Intensity, {.edit = 1012, .spinner = 1013}),
         Spin(O::Density, {.edit = 1014, .spinner = 1015}),
         Spin(O::Brightness, {.edit = 1016, .spinner = 1017}),
         Spin(O::Radius, {.edit = 1004, .spinner = 1011}), ColorBox(O::Color, 1005),
         FadeTypeRadio(O::FadeType, 1265)});
  }
  {
    using A = AnamorphicStreaksParam;
    // The gap between edit and spinner varies even within this page: Intensity pairs 1023 with
    // 1028, Radius2 pairs 1006 with 1019.
    add(FlareRollup::AnamorphicStreaks, FlareBlock::AnamorphicStreaks, true, 106,
        "Anamorphic Streaks",
        {Spin(A::Intensity, {.edit = 1023, .spinner = 1028}),
         Spin(A::Density, {.edit = 1024, .spinner = 1029}),
         Spin(A::Brightness, {.edit = 1025, .spinner = 1030}),
         Spin(A::Radius1, {.edit = 1026, .spinner = 1031}),
         Spin(A::Radius2, {.edit = 1006, .spinner = 1019}),
         Spin(A::Width1, {.edit = 1007, .spinner = 1020}),
         Spin(A::Width2, {.edit = 1008, .spinner = 1021}),
         Spin(A::ExpBlend, {.edit = 1009, .spinner = 1022}), ColorBox(A::Color, 1027),
         FadeTypeRadio(A::FadeType, 1259)});
  }
  {
    using R = RandomStreaksParam;
    // No shape is passed to SpreadGroup, so these four groups take its default.
    add(FlareRollup::RandomStreaks, FlareBlock::RandomStreaks, true, 107, "Random Streaks",
        {Spin(R::Intensity, {.edit = 1051, .spinner = 1052}),
         SpreadGroup(Spread::Density, {.random = 1033,
                                       .min = {.edit = 1058, .spinner = 1059},
                                       .max = {.edit = 1025, .spinner = 1030}}),
         SpreadGroup(Spread::Brightness, {.random = 1034,
                                          .min = {.edit = 1026, .spinner = 1031},
                                          .max = {.edit = 1027, .spinner = 1032}}),
         SpreadGroup(Spread::Radius, {.random = 1039,
                                      .min = {.edit = 1035, .spinner = 1036},
                                      .max = {.edit = 1037, .spinner = 1038}}),
         SpreadGroup(Spread::Width, {.random = 1044,
                                     .min = {.edit = 1040, .spinner = 1041},
                                     .max = {.edit = 1042, .spinner = 1043}}),
         Spin(R::Cycle, {.edit = 1045, .spinner = 1046}),
         Spin(R::Angle, {.edit = 1047, .spinner = 1048}),
         Spin(R::Count, {.edit = 1049, .spinner = 1050}),
         Spin(R::RandomSeed, {.edit = 1053, .spinner = 1054}),
         Spin(R::ZoomRotate, {.edit = 1055, .spinner = 1056}), FadeTypeRadio(R::FadeType, 1274)});
  }
  {
    using I = InterferenceStreaksParam;
    // Blend and colour are each nested in a Switch here, whereas Anamorphic Streaks lists them as
    // plain rows.
    add(FlareRollup::InterferenceStreaks, FlareBlock::InterferenceStreaks, true, 132,
        "Interference Streaks",
        {Spin(I::Intensity, {.edit = 1213, .spinner = 1214}),
         Spin(I::Radius, {.edit = 1220, .spinner = 1221}),
         Spin(I::Count, {.edit = 1215, .spinner = 1216}),
         Spin(I::Structure, {.edit = 1217, .spinner = 1218}),
         Spin(I::Detail, {.edit = 1003, .spinner = 1009}),
         Spin(I::Phase, {.edit = 1004, .spinner = 1011}),
         Spin(I::Density, {.edit = 1297, .spinner = 1298}),
         Spin(I::Brightness, {.edit = 1299, .spinner = 1300}),
         Spin(I::Angle, {.edit = 1222, .spinner = 1223}),
         Switch(I::ExpBlendOn, 1280, Spin(I::ExpBlend, {.edit = 1005, .spinner = 1012})),
         Switch(I::ColorOn, 1303, ColorBox(I::Color, 1301)), FadeTypeRadio(I::FadeType, 1271)});
  }
  {
    using C = CentralRingParam;
    // Static here belongs to CentralRingParam and is separate from the GlobalsParam toggle of that
    // name on the main rollup.
    add(FlareRollup::CentralRing, FlareBlock::CentralRing, true, 108, "Central Ring",
        {Spin(C::Intensity, {.edit = 1060, .spinner = 1061}),
         Spin(C::Density, {.edit = 1062, .spinner = 1063}),
         Spin(C::Brightness, {.edit = 1064, .spinner = 1065}),
         Spin(C::Radius, {.edit = 1066, .spinner = 1067}),
         Spin(C::Width, {.edit = 1006, .spinner = 1019}), ColorBox(C::Color, 1068),
         Toggle(C::Static, 1314), FadeTypeRadio(C::FadeType, 1268)});
  }
  {
    using S = StarFilterParam;
    // ZoomRotate pairs 1080 with 1082 because 1081 is the edit of RadiusFactor in this same
    // dialog.
    add(FlareRollup::StarFilter, FlareBlock::StarFilter, true, 109, "Star Filter",
        {Spin(S::Intensity, {.edit = 1076, .spinner = 1077}),
         Spin(S::Rotate, {.edit = 1078, .spinner = 1079}),
         Spin(S::ZoomRotate, {.edit = 1080, .spinner = 1082}),
         Spin(S::ExpBlend, {.edit = 1083, .spinner = 1084}),
         Spin(S::RadiusFactor, {.edit = 1081, .spinner = 1085}),
         Spin(S::WidthFactor, {.edit = 1086, .spinner = 1087}), FadeTypeRadio(S::FadeType, 1277)});
  }
  {
    using L = LensReflectionsParam;
    // Only EdgeStretch is nested under the EdgeEffects switch; edge size and intensity are
    // independent rows. The lighting values likewise sit beside LightingOn, not under it.
    add(FlareRollup::LensReflections, FlareBlock::LensReflections, true, 110, "Lens Reflections",
        {Spin(L::Intensity, {.edit = 1098, .spinner = 1099}),
         Spin(L::Rotate, {.edit = 1096, .spinner = 1097}),
         Spin(L::ZoomRotate, {.edit = 1094, .spinner = 1095}),
         Spin(L::ZoomScale, {.edit = 1085, .spinner = 1086}),
         Spin(L::Scale, {.edit = 1111, .spinner = 1112}),
         Spin(L::Blur, {.edit = 1109, .spinner = 1110}),
         Group("Edges",
               {Switch(L::EdgeEffects, 1100, Spin(L::EdgeStretch, {.edit = 1196, .spinner = 1197})),
                Spin(L::EdgeSize, {.edit = 1089, .spinner = 1090}),
                Spin(L::EdgeIntensity, {.edit = 1101, .spinner = 1102})}),
         Group("Lighting", {Line({Toggle(L::LightingOn, 1104), Toggle(L::FovSwitch, 1103)}),
                            Spin(L::LightFactor, {.edit = 1198, .spinner = 1199}),
                            Spin(L::SelfIlluminate, {.edit = 1105, .spinner = 1106}),
                            Spin(L::LightIntensity, {.edit = 1107, .spinner = 1108}),
                            Spin(L::LightSizeFactor, {.edit = 1200, .spinner = 1201})}),
         FadeTypeRadio(L::FadeType, 1281)});
  }
  // The one element page without a FadeTypeRadio row.
  add(FlareRollup::Fractal, FlareBlock::Fractal, true, 137, "Fractal Tempest", FractalItemDescs());
  return pages;
}

}  // namespace

// The list is const and lives until the program exits, so references to its pages stay valid.
// Initialisation of the static is thread-safe under the language rules.
const std::vector<FlareRollupPage>& FlareRollupPages() {
  static const std::vector<FlareRollupPage> pages = MakePages();
  return pages;
}

}  // namespace glintfx
