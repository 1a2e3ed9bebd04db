#include "glintfx/flare/ui/properties_pages.h"

#include "glintfx/flare/ui/button_pictures.h"
#include "glintfx/flare/ui/flare_rows.h"
#include "glintfx/flare/ui/rollup_tables.h"

namespace glintfx {
namespace {

using namespace norvik::items;
using norvik::MapRow;
using norvik::MapRows;
using norvik::Pid;
using norvik::SpinnerRange;
namespace ids = properties_ids;
using namespace flare_rows;

// An element's switch in the Globals, with its picture.
MapRow ElementSwitch(GlobalsParam pid, std::string name, int id, ElementPicture picture) {
  return ImageButton(pid, std::move(name), id).Pictures(ElementSwitchPictures(picture));
}

// The switch with the element's name beside it, at the top of the element's page.
MapRow ElementHeading(GlobalsParam pid, std::string name, int id, ElementPicture picture) {
  return Field(ElementSwitch(pid, name, id, picture), MapRow(Heading(name)));
}

MapRow SmallButton(Pid pid, std::string text, int id, SmallPicture picture) {
  return Field(text + ":", ImageButton(pid, text, id).Pictures(SmallButtonPictures(picture)));
}

using P = GlobalsParam;

PropertiesPage GlobalsPage() {
  const struct {
    GlobalsParam pid;
    const char* name;
    int id;
    ElementPicture picture;
  } elements[] = {
      {P::Glow, "Glow", 1316, ElementPicture::Glow},
      {P::OuterGlow, "Outer Glow", 1064, ElementPicture::OuterGlow},
      {P::AnamorphicStreaks, "Anamorphic Streaks", 1066, ElementPicture::AnamorphicStreaks},
      {P::RandomStreaks, "Random Streaks", 1069, ElementPicture::RandomStreaks},
      {P::InterferenceStreaks, "Interference Streaks", 1071, ElementPicture::InterferenceStreaks},
      {P::StarFilter, "Star Filter", 1075, ElementPicture::StarFilter},
      {P::CentralRing, "Central Ring", 1065, ElementPicture::CentralRing},
      {P::LensReflections, "Lens Reflections", 1076, ElementPicture::LensReflections},
      {P::FractalTempest, "Fractal Tempest", 1627, ElementPicture::FractalTempest},
  };
  MapRows switches;
  for (const auto& element : elements) {
    switches.push_back(Field(ElementSwitch(element.pid, element.name, element.id, element.picture),
                             MapRow(Label(element.name))));
  }
  const MapRow left = Column({
      Group("Intensity", {Spin(P::MasterIntensity, "Intensity:", 1633, 1634),
                          Spin(P::Anamorphic, "Anamorphic:", 1637, 1638, {0, 100}),
                          Spin(P::Whiteness, "Whiteness:", 1639, 1640, kUnit),
                          Spin(P::Value, "Value:", 1641, 1642, kUnit),
                          Spin(P::MinIntensity, "Min. Intensity:", 1635, 1636),
                          Spin(P::ObjectiveRadius, "Objective Radius:", 1628, 1629, {1, kLimit}),
                          Switch(P::ColorOn, "Color:", 1643, ColorSwatch(P::Color, "", 1644))}),
      Group("Options",
            {Grid(2, {SmallButton(P::GlowBehindObjects, "Glow behind Objects", 1070,
                                  SmallPicture::GlowBehindObjects),
                      SmallButton(P::Static, "Static", 1630, SmallPicture::Static),
                      SmallButton(P::NoScale, "No Scale", 1631, SmallPicture::NoScale),
                      SmallButton(P::AlwaysOn, "Always on", 1632, SmallPicture::AlwaysOn),
                      SmallButton(kSelectableId, "Selectable", 1062, SmallPicture::Selectable)
                          .NotAnimated()
                          .InPart(1)})}),
  });
  const MapRow right = Column({
      Group("Attenuation", {Line({Check("Show", ids::kShowAttenuation),
                                  CheckBox(P::AttenuationOn, "Use", ids::kUseAttenuation)}),
                            Spin(P::AttenuationStart, "Start:", 1077, 1625, kWholeSteps).Redraw(),
                            Spin(P::AttenuationEnd, "End:", 1078, 1079, kWholeSteps).Redraw()}),
      Group("Volume Radius",
            {Line({Check("Show", ids::kShowRadius), CheckBox(P::RadiusOn, "Use", ids::kUseRadius)}),
             Spin(P::Radius, "Radius:", 1655, 1656, kWholeSteps).Redraw(),
             Spin(P::RadiusCover, "Cover:", 1657, 1658, kUnit)}),
      Group("Blur",
            {Spin(P::Blur, "Blur:", 1645, 1646),
             Switch(P::DistanceBlurOn, "Distance:", 1647, Spin(P::DistanceBlur, "", 1648, 1649)),
             Spin(P::DistanceBlurStart, "Start:", 1081, 1650, kWholeSteps),
             Spin(P::DistanceBlurEnd, "End:", 1651, 1652, kWholeSteps),
             Switch(P::MotionBlur, "Motion:", 1661, Spin(P::MotionBlurFactor, "", 1653, 1654))}),
  });
  return {"Globals",
          {146, "Globals", {Line({left, right}), Group("Elements", {Grid(3, switches)})}},
          {{PageArray::Block, FlareBlock::Globals, true}, {PageArray::Object}}};
}

PropertiesPage FadePage() {
  auto medium = [](std::string title, Pid on, int check, Pid color, int colorEdit, int colorSpin,
                   Pid trans, int transEdit, int transSpin) {
    return Group(std::move(title), {CheckBox(on, "Fade in", check),
                                    Spin(color, "Color:", colorEdit, colorSpin, kUnit),
                                    Spin(trans, "Transparency:", transEdit, transSpin, kUnit)});
  };
  return {
      "Fade",
      {206,
       "Fade",
       {Group(
            "Fade",
            {Switch(P::FadeOffScreen, "Off Screen:", 1605,
                    Spin(P::FadeOffScreenFactor, "", 1606, 1607)),
             Switch(P::FadeOffLens, "Off Lens:", 1608, Spin(P::FadeOffLensFactor, "", 1609, 1610)),
             Switch(P::CenterFade, "Center:", 1611, Spin(P::CenterFadeFactor, "", 1612, 1613))}),
        Grid(2, {medium("Fog", P::FadeInFogOn, 1595, P::FogColorFactor, 1596, 1597,
                        P::FogTransFactor, 1598, 1599),
                 medium("Volume Light", P::FadeInVolumeLightOn, 1600, P::VolumeLightColorFactor,
                        1601, 1602, P::VolumeLightTransFactor, 1603, 1604),
                 medium("Combustion", P::FadeInCombustionOn, 1623, P::CombustionColorFactor, 1621,
                        1622, P::CombustionTransFactor, 1619, 1620),
                 medium("Other Atmospherics", P::FadeInAtmosOn, 1618, P::AtmosColorFactor, 1616,
                        1617, P::AtmosTransFactor, 1614, 1615)})}},
      {{PageArray::Block, FlareBlock::Globals}}};
}

PropertiesPage ParticlePage() {
  return {
      "Particle Magic",
      {205,
       "Particle Magic",
       {Line(
           {Column({Group("Particles",
                          {IntSpinner(P::ParticleLife, "Life:", 1576, 1577, 0, kMaxCount),
                           Spin(P::ParticleRandomSeed, "Seed:", 1593, 1594, {0, kLimit, 0.0147f})}),
                    Group("Color", {CheckBox(P::ParticleColorRandomOn, "Random", 1578),
                                    Spin(P::ParticleHueVariation, "Hue:", 1579, 1580),
                                    Spin(P::ParticleSaturationVariation, "Saturation:", 1581, 1582),
                                    Spin(P::ParticleValueVariation, "Value:", 1583, 1584)})}),
            Column(
                {Group("Intensity", {Switch(P::ParticleIntensityRandomOn, "Random:", 1585,
                                            Spin(P::ParticleIntensityVariation, "", 1586, 1587))}),
                 Group("Rotation",
                       {Switch(P::ParticleRotationRandomOn, "Random:", 1588,
                               Spin(P::ParticleRotationVariation, "", 1589, 1590)),
                        Spin(P::ParticleRotationSpeed, "Speed:", 1591, 1592, kAny)})})})}},
      {{PageArray::Block, FlareBlock::Globals}}};
}

PropertiesPage GlowPage() {
  using G = GlowParam;
  using O = OuterGlowParam;
  return {"Glow && Outer Glow",
          {187,
           "Glow && Outer Glow",
           {Line({ElementHeading(P::Glow, "Glow", 1321, ElementPicture::Glow),
                  ElementHeading(P::OuterGlow, "Outer Glow", 1333, ElementPicture::OuterGlow)}),
            Line({Group("Glow", {Spin(G::Intensity, "Intensity:", 1322, 1323),
                                 Spin(G::Depth, "Depth:", 1324, 1325),
                                 Spin(G::Radius, "Radius:", 1326, 1327, {0, kLimit, 0.05f}),
                                 Spin(G::Whiteness, "Whiteness:", 1328, 1329, kUnit),
                                 FadeTypeRadio(Index(G::FadeType), 1330, 1331, 1332)})
                      .InPart(1),
                  Group("Outer Glow", {Spin(O::Intensity, "Intensity:", 1334, 1335),
                                       Spin(O::Density, "Density:", 1336, 1337),
                                       Spin(O::Brightness, "Brightness:", 1338, 1339),
                                       Spin(O::Radius, "Radius:", 1340, 1341),
                                       ColorSwatch(O::Color, "Color:", 1342),
                                       FadeTypeRadio(Index(O::FadeType), 1343, 1344, 1345)})
                      .InPart(2)})}},
          {{PageArray::Block, FlareBlock::Globals, true},
           {PageArray::Block, FlareBlock::Glow, true},
           {PageArray::Block, FlareBlock::OuterGlow, true}}};
}

// A page of one element: its switch in the Globals, then its own block.
PropertiesPage ElementPage(std::string label, int dialog, MapRow heading, FlareBlock block,
                           const MapRows& rows) {
  return {label,
          {dialog, label, {heading, Grid(2, rows).InPart(1)}},
          {{PageArray::Block, FlareBlock::Globals, true}, {PageArray::Block, block, true}}};
}

PropertiesPage CentralRingPage() {
  using C = CentralRingParam;
  return ElementPage(
      "Central Ring", 189,
      ElementHeading(P::CentralRing, "Central Ring", 1069, ElementPicture::CentralRing),
      FlareBlock::CentralRing,
      {Spin(C::Intensity, "Intensity:", 1346, 1347), Spin(C::Density, "Density:", 1348, 1349),
       Spin(C::Brightness, "Brightness:", 1350, 1351), Spin(C::Radius, "Radius:", 1352, 1353),
       Spin(C::Width, "Width:", 1354, 1355), ColorSwatch(C::Color, "Color:", 1356),
       CheckBox(C::Static, "Static", 1357), FadeTypeRadio(Index(C::FadeType), 1358, 1359, 1360)});
}

PropertiesPage AnamorphicPage() {
  using A = AnamorphicStreaksParam;
  return ElementPage(
      "Anamorphic Streaks", 190,
      ElementHeading(P::AnamorphicStreaks, "Anamorphic Streaks", 1361,
                     ElementPicture::AnamorphicStreaks),
      FlareBlock::AnamorphicStreaks,
      {Spin(A::Intensity, "Intensity:", 1362, 1363), Spin(A::Density, "Density:", 1364, 1365),
       Spin(A::Brightness, "Brightness:", 1366, 1367), Spin(A::Radius1, "Radius 1:", 1368, 1369),
       Spin(A::Radius2, "Radius 2:", 1370, 1371), Spin(A::Width1, "Width 1:", 1372, 1381),
       Spin(A::Width2, "Width 2:", 1373, 1374), Spin(A::ExpBlend, "Exp. Blend:", 1375, 1376, kAny),
       ColorSwatch(A::Color, "Color:", 1377), FadeTypeRadio(Index(A::FadeType), 1378, 1379, 1380)});
}

PropertiesPage RandomStreaksPage() {
  using R = RandomStreaksParam;
  // Four rows of three controls, whose ids run on by five from row to row.
  auto id = [](int k, int offset) { return 1386 + 5 * k + offset; };
  auto range = [&](std::string title, int k, Pid random, Pid min, Pid max) {
    return Group(std::move(title),
                 {CheckBox(random, "Random", id(k, 2)), Spin(min, "Min:", id(k, 3), id(k, 4)),
                  Spin(max, "Max:", id(k + 1, 0), id(k + 1, 1))});
  };
  return ElementPage(
      "Random Streaks", 191,
      ElementHeading(P::RandomStreaks, "Random Streaks", 1382, ElementPicture::RandomStreaks),
      FlareBlock::RandomStreaks,
      {Column({Spin(R::Intensity, "Intensity:", id(0, 0), id(0, 1)),
               IntSpinner(R::Count, "Count:", 1412, 1413, 1, kMaxCount),
               IntSpinner(R::Cycle, "Cycle:", 1408, 1409, -kMaxCount, kMaxCount),
               Spin(R::Angle, "Angle:", 1410, 1411, kAnyWholeSteps),
               Spin(R::RandomSeed, "Seed:", 1414, 1415),
               Spin(R::ZoomRotate, "Zoom Rotate:", 1416, 1417, kAnyWholeSteps)}),
       Column({FadeTypeRadio(Index(R::FadeType), 1383, 1384, 1385)}),
       range("Density", 0, R::RandomDensity, R::MinDensity, R::MaxDensity),
       range("Brightness", 1, R::RandomBrightness, R::MinBrightness, R::MaxBrightness),
       range("Radius", 2, R::RandomRadius, R::MinRadius, R::MaxRadius),
       range("Width", 3, R::RandomWidth, R::MinWidth, R::MaxWidth), Stretch(), Stretch(),
       Stretch()});
}

PropertiesPage InterferencePage() {
  using I = InterferenceStreaksParam;
  return ElementPage(
      "Interference Streaks", 192,
      ElementHeading(P::InterferenceStreaks, "Interference Streaks", 1418,
                     ElementPicture::InterferenceStreaks),
      FlareBlock::InterferenceStreaks,
      {Spin(I::Intensity, "Intensity:", 1422, 1423),
       Spin(I::Radius, "Radius:", 1428, 1429, {0.1, kLimit, 0.05f}),
       Spin(I::Count, "Count:", 1433, 1434), Spin(I::Structure, "Structure:", 1435, 1436),
       Spin(I::Detail, "Detail:", 1437, 1438, {1, kLimit}),
       Spin(I::Phase, "Phase:", 1439, 1440, kAny), Spin(I::Density, "Density:", 1424, 1425),
       Spin(I::Brightness, "Brightness:", 1426, 1427),
       Spin(I::Angle, "Angle:", 1430, 1431, kAnyWholeSteps),
       Switch(I::ExpBlendOn, "Exp. Blend:", 1443, Spin(I::ExpBlend, "", 1441, 1442, kAny)),
       Switch(I::ColorOn, "Color:", 1444, ColorSwatch(I::Color, "", 1432)),
       FadeTypeRadio(Index(I::FadeType), 1419, 1420, 1421)});
}

PropertiesPage FractalPage() {
  using F = FractalParam;
  return ElementPage(
      "Fractal Tempest", 193,
      ElementHeading(P::FractalTempest, "Fractal Tempest", 1445, ElementPicture::FractalTempest),
      FlareBlock::Fractal,
      {ComboBox(F::Type, "Type:", 1458, {"Gaseous", "Fire", "Electric"}),
       Spin(F::Intensity, "Intensity:", 1459, 1466), Spin(F::Scale, "Scale:", 1446, 1452),
       Spin(F::PeakBlend, "Peak Blend:", 1447, 1453, kAny),
       Spin(F::Detail, "Detail:", 1448, 1454, {1, kLimit, 1}),
       Spin(F::Phase, "Phase:", 1449, 1455, kAny),
       Spin(F::Angle, "Angle:", 1450, 1456, kAnyWholeSteps),
       Spin(F::Drift, "Drift:", 1451, 1457, kAny), Spin(F::Density, "Density:", 1460, 1467),
       Spin(F::Brightness, "Brightness:", 1461, 1468), Spin(F::Radius, "Radius:", 1462, 1469),
       Spin(F::ExpBlend, "Exp. Blend:", 1463, 1470, kAny),
       Switch(F::ColorOn, "Color:", 1464, ColorSwatch(F::Color, "", 1465)),
       CheckBox(F::PositionStaticOn, "Static Position", 1471)});
}

PropertiesPage StarFilterPage() {
  using S = StarFilterParam;
  using T = StarParam;
  const MapRow globals = Group("All Stars", {Spin(S::Intensity, "Intensity:", 1476, 1477),
                                             Spin(S::Rotate, "Rotate:", 1478, 1479, kAny),
                                             Spin(S::ZoomRotate, "Zoom Rotate:", 1480, 1481, kAny),
                                             Spin(S::ExpBlend, "Exp. Blend:", 1482, 1483, kAny),
                                             Spin(S::RadiusFactor, "Radius Factor:", 1484, 1485),
                                             Spin(S::WidthFactor, "Width Factor:", 1486, 1487),
                                             FadeTypeRadio(Index(S::FadeType), 1473, 1474, 1475)})
                             .InPart(1);
  const MapRow stars =
      Group("Stars", {MapRow(List(ids::kStarList).Size(150, 110)),
                      MapRow(Line({Button("Add", ids::kAddStar), Button("Copy", ids::kCopyStar),
                                   Button("Del", ids::kDeleteStar)}))});
  const MapRow star =
      Group(
          "Star",
          {CheckBox(T::StarOn, "Star on", 1494), Spin(T::Intensity, "Intensity:", 1488, 1489),
           Spin(T::Density, "Density:", 1490, 1491), Spin(T::Brightness, "Brightness:", 1088, 1089),
           Spin(T::Radius, "Radius:", 1090, 1091), Spin(T::Width, "Width:", 1092, 1093),
           Spin(T::Angle, "Angle:", 1094, 1095, kAnyWholeSteps),
           Spin(T::Pan, "Pan:", 1098, 1099, {-1, 1}),
           Spin(T::ExpBlend, "Exp. Blend:", 1096, 1097, kAny),
           Switch(T::ColorOn, "Color:", 1493, ColorSwatch(T::Color, "", 1492))})
          .InPart(kStarPart);
  return {"Star Filter",
          {194,
           "Star Filter",
           {ElementHeading(P::StarFilter, "Star Filter", 1471, ElementPicture::StarFilter),
            Line({Column({globals, stars}), star})}},
          {{PageArray::Block, FlareBlock::Globals, true},
           {PageArray::Block, FlareBlock::StarFilter, true},
           {PageArray::Star, FlareBlock::Star, true}}};
}

const std::vector<std::string>& ShapeNames() {
  static const std::vector<std::string> names = {"Circular", "Rhombic",  "Hexagon",  "Octagon",
                                                 "Triangle", "Pentagon", "Heptagon", "Nonagon"};
  return names;
}

PropertiesPage ReflectionsPage() {
  using L = LensReflectionsParam;
  using R = ReflectionParam;
  const MapRow globals =
      Group(
          "All Reflections",
          {Spin(L::Intensity, "Intensity:", 1520, 1521),
           Spin(L::Rotate, "Rotate:", 1522, 1523, kAny),
           Spin(L::ZoomRotate, "Zoom Rotate:", 1528, 1529, kAny),
           Spin(L::ZoomScale, "Zoom Scale:", 1530, 1531, {0.01, kLimit}),
           Spin(L::Scale, "Scale:", 1524, 1525, {0.01, kLimit}), Spin(L::Blur, "Blur:", 1526, 1527),
           Switch(L::EdgeEffects, "Edges:", 1500, Spin(L::EdgeStretch, "", 1501, 1502)),
           Spin(L::EdgeSize, "Edge Size:", 1503, 1504),
           Spin(L::EdgeIntensity, "Edge Intensity:", 1505, 1506),
           Line({CheckBox(L::LightingOn, "Lighting", 1507),
                 CheckBox(L::FovSwitch, "FOV Switch", 1516)}),
           Spin(L::LightFactor, "Light Factor:", 1508, 1509, kUnit),
           Spin(L::SelfIlluminate, "Self Illum.:", 1510, 1511),
           Spin(L::LightIntensity, "Light Intensity:", 1512, 1513),
           Spin(L::LightSizeFactor, "Light Size:", 1514, 1515),
           FadeTypeRadio(Index(L::FadeType), 1517, 1518, 1519)})
          .InPart(1);
  const MapRow groups = Group(
      "Groups", {MapRow(Tree(ids::kTree).Size(170, 190)),
                 MapRow(Line({CustButton("Create Reflection-Group", ids::kNewGroup),
                              CustButton("Create Reflection", ids::kNewReflection),
                              CustButton("Copy Reflection", ids::kCopyReflection),
                              CustButton("Del Reflection or Group", ids::kDeleteReflection)})),
                 MapRow(Button("Create Auto-Reflections", ids::kAutoReflections)),
                 MapRow(Check("Mark Ref. in Preview", ids::kMarkInPreview))});
  const MapRow reflection = Group(
      "Reflection", {Field(MapRow(Label("Group on", ids::kSwitchLabel)),
                           Line({CheckBox(R::ReflectionOn, "", ids::kReflectionSwitch).InPart(2),
                                 MapRow(Check("", ids::kSetSwitch))})),
                     ComboBox(R::Type, "Shape:", 1557, ShapeNames()).InPart(2),
                     Spin(R::Intensity, "Intensity:", 1533, 1534).InPart(2),
                     Spin(R::Depth1, "Depth 1:", 1535, 1536).InPart(2),
                     Spin(R::Depth2, "Depth 2:", 1537, 1538).InPart(2),
                     Spin(R::Radius, "Radius:", 1539, 1540).InPart(2),
                     Spin(R::Width, "Width:", 1541, 1542).InPart(2),
                     Spin(R::Position, "Position:", 1543, 1544, kAny).InPart(2),
                     Spin(R::Angle, "Angle:", 1545, 1546, kAnyWholeSteps).InPart(2),
                     Spin(R::Mix, "Mix:", 1547, 1548).InPart(2),
                     Field("Colors:", Line({ColorSwatch(R::Color1, "", 1555).InPart(2),
                                            ColorSwatch(R::Color2, "", 1556).InPart(2)})),
                     Line({CheckBox(R::ColorFilterOn, "Color Filter", 1558).InPart(2),
                           CheckBox(R::LensLightingOn, "Lighting", 1559).InPart(2)}),
                     Line({CheckBox(R::FovSwitch, "FOV", 1549).InPart(2),
                           CheckBox(R::BlendIn, "Blend in", 1550).InPart(2)}),
                     Spin(R::FovAngle, "FOV Angle:", 1551, 1552).InPart(2),
                     Spin(R::FovBlend, "FOV Blend:", 1553, 1554, kUnit).InPart(2)});
  return {"Lens Reflections",
          {195,
           "Lens Reflections",
           {ElementHeading(P::LensReflections, "Lens Reflections", 1498,
                           ElementPicture::LensReflections),
            Line({globals, groups, reflection})}},
          {{PageArray::Block, FlareBlock::Globals, true},
           {PageArray::Block, FlareBlock::LensReflections, true},
           {PageArray::Reflection, FlareBlock::Reflection, true}}};
}

PropertiesPage RollupsPage() {
  const struct {
    FlareRollup bit;
    const char* text;
    int id;
  } buttons[] = {
      {FlareRollup::Main, "Globals", 1320},
      {FlareRollup::Attenuation, "Attenuation", 1061},
      {FlareRollup::VolumeRadius, "Volume Radius", 1075},
      {FlareRollup::Fade, "Fade", 1062},
      {FlareRollup::Blur, "Blur", 1063},
      {FlareRollup::Particles, "Particle Magic", 1064},
      {FlareRollup::Atmospherics, "Fade in Atmospheric", 1065},
      {FlareRollup::Glow, "Glow", 1066},
      {FlareRollup::OuterGlow, "Outer Glow", 1067},
      {FlareRollup::AnamorphicStreaks, "Ananmorphic Streaks", 1068},
      {FlareRollup::RandomStreaks, "Random Streaks", 1069},
      {FlareRollup::InterferenceStreaks, "Interference Streaks", 1070},
      {FlareRollup::CentralRing, "Central Ring", 1071},
      {FlareRollup::StarFilter, "Star Filter", 1072},
      {FlareRollup::LensReflections, "Lens Reflections", 1074},
      {FlareRollup::Fractal, "Fractal Tempest", 1073},
  };
  MapRows cells;
  for (const auto& button : buttons) {
    cells.push_back(ImageButton(Index(button.bit), button.text, button.id).Size(150, 0));
  }
  return {
      "Rollups",
      {186, "Rollups", {MapRow(Label("The pages that the command panel shows:")), Grid(3, cells)}},
      {{PageArray::Object}}};
}

std::vector<PropertiesPage> MakePages() {
  return {GlobalsPage(),     FadePage(),       ParticlePage(),      GlowPage(),
          CentralRingPage(), AnamorphicPage(), RandomStreaksPage(), InterferencePage(),
          FractalPage(),     StarFilterPage(), ReflectionsPage(),   RollupsPage()};
}

}  // namespace

const std::vector<PropertiesPage>& PropertiesPages() {
  static const std::vector<PropertiesPage> pages = MakePages();
  return pages;
}

const norvik::MapLayout& PropertiesWindowLayout() {
  static const norvik::MapLayout layout{
      145,
      "Properties",
      {Line({CustButton("Load", ids::kLoad), CustButton("Save", ids::kSave),
             ImageButton(kPreviewId, "Preview-Switch", 1062), Stretch()}),
       MapRow(Tabs(ids::kTabs)), MapRow(OkCancel())}};
  return layout;
}

}  // namespace glintfx
