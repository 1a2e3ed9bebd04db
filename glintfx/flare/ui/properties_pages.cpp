/*
 * Describes the twelve pages of the properties window, and the window around them, as tables of
 * rows. A page function returns a name, a dialog with its rows, and a list of the parameter arrays
 * that the rows work on. InPart(n) ties a row to entry n of that list, counted from 0; parameter
 * rows without it belong to entry 0, so the list's order and the InPart numbers have to change
 * together. PropertiesPages and PropertiesWindowLayout build their tables at the first call and
 * keep them.
 */
#include "glintfx/flare/ui/properties_pages.h"

#include "glintfx/base/param_items.h"
#include "glintfx/flare/ui/button_pictures.h"
#include "glintfx/flare/ui/rollup_tables.h"

namespace glintfx {
namespace {

using namespace norvik::items;
using norvik::MapRow;
using norvik::MapRows;
namespace ids = properties_ids;
using namespace param_items;

// An element's switch in the Globals, with its picture.
MapRow ElementSwitch(GlobalsParam pid, int id, ElementPicture picture) {
  // The Globals page and the element's own page each have such a switch, under different ids but
  // for the same Globals parameter. On both pages it therefore takes no InPart and stays with
  // entry 0, the Globals.
  return PictureToggle(pid, id).Pictures(ElementSwitchPictures(picture));
}

// The switch with the element's name beside it, at the top of the element's page.
MapRow ElementHeading(GlobalsParam pid, int id, ElementPicture picture) {
  // The name comes from the parameter's own row, so the element's page and the Globals page cannot
  // call it differently.
  return Field(ElementSwitch(pid, id, picture), MapRow(Heading(RowOf(pid).label)));
}

MapRow SmallButton(GlobalsParam pid, int id, SmallPicture picture) {
  const std::string text = RowOf(pid).label;
  return Field(text + ":", PictureToggle(pid, id).Pictures(SmallButtonPictures(picture)));
}

using P = GlobalsParam;

PropertiesPage GlobalsPage() {
  // The nine entries fill a grid of three columns in this order, which is not the order of the
  // element pages in MakePages.
  const struct {
    GlobalsParam pid;
    int id;
    ElementPicture picture;
  } elements[] = {
      {P::Glow, 1316, ElementPicture::Glow},
      {P::OuterGlow, 1064, ElementPicture::OuterGlow},
      {P::AnamorphicStreaks, 1066, ElementPicture::AnamorphicStreaks},
      {P::RandomStreaks, 1069, ElementPicture::RandomStreaks},
      {P::InterferenceStreaks, 1071, ElementPicture::InterferenceStreaks},
      {P::StarFilter, 1075, ElementPicture::StarFilter},
      {P::CentralRing, 1065, ElementPicture::CentralRing},
      {P::LensReflections, 1076, ElementPicture::LensReflections},
      {P::FractalTempest, 1627, ElementPicture::FractalTempest},
  };
  MapRows switches;
  for (const auto& element : elements) {
    switches.push_back(Field(ElementSwitch(element.pid, element.id, element.picture),
                             MapRow(Label(RowOf(element.pid).label))));
  }
  // The ids follow no rule that a loop could use: MinIntensity has 1635 and 1636 but stands below
  // Value with 1641 and 1642. Selectable is the odd one among the options: it belongs to the flare
  // object and not to the Globals, so it cannot go through SmallButton, which takes a
  // GlobalsParam, and needs InPart(1).
  const MapRow left = Column({
      Group("Intensity", {Spin(P::MasterIntensity, {.edit = 1633, .spinner = 1634}),
                          Spin(P::Anamorphic, {.edit = 1637, .spinner = 1638}),
                          Spin(P::Whiteness, {.edit = 1639, .spinner = 1640}),
                          Spin(P::Value, {.edit = 1641, .spinner = 1642}),
                          Spin(P::MinIntensity, {.edit = 1635, .spinner = 1636}),
                          Spin(P::ObjectiveRadius, {.edit = 1628, .spinner = 1629}),
                          Switch(P::ColorOn, 1643, ColorBox(P::Color, 1644))}),
      Group("Options",
            {Grid(2, {SmallButton(P::GlowBehindObjects, 1070, SmallPicture::GlowBehindObjects),
                      SmallButton(P::Static, 1630, SmallPicture::Static),
                      SmallButton(P::NoScale, 1631, SmallPicture::NoScale),
                      SmallButton(P::AlwaysOn, 1632, SmallPicture::AlwaysOn),
                      Field("Selectable:",
                            ImageButton(kSelectableId, "Selectable", 1062)
                                .Pictures(SmallButtonPictures(SmallPicture::Selectable)))
                          .NotAnimated()
                          .InPart(1)})}),
  });
  // The two Show boxes are plain checks with an id, and nothing in the table ties them to a value;
  // the toggles beside them switch AttenuationOn and RadiusOn. The pairs are irregular here too:
  // the attenuation start has edit 1077 and spinner 1625, the end 1078 and 1079.
  const MapRow right = Column({
      Group("Attenuation", {Line({Check("Show", ids::kShowAttenuation),
                                  Toggle(P::AttenuationOn, ids::kUseAttenuation)}),
                            Spin(P::AttenuationStart, {.edit = 1077, .spinner = 1625}).Redraw(),
                            Spin(P::AttenuationEnd, {.edit = 1078, .spinner = 1079}).Redraw()}),
      Group("Volume Radius",
            {Line({Check("Show", ids::kShowRadius), Toggle(P::RadiusOn, ids::kUseRadius)}),
             Spin(P::Radius, {.edit = 1655, .spinner = 1656}).Redraw(),
             Spin(P::RadiusCover, {.edit = 1657, .spinner = 1658})}),
      Group("Blur", {Spin(P::Blur, {.edit = 1645, .spinner = 1646}),
                     Switch(P::DistanceBlurOn, 1647,
                            Spin(P::DistanceBlur, {.edit = 1648, .spinner = 1649})),
                     Spin(P::DistanceBlurStart, {.edit = 1081, .spinner = 1650}),
                     Spin(P::DistanceBlurEnd, {.edit = 1651, .spinner = 1652}),
                     Switch(P::MotionBlur, 1661,
                            Spin(P::MotionBlurFactor, {.edit = 1653, .spinner = 1654}))}),
  });
  return {"Globals",
          {146, "Globals", {Line({left, right}), Group("Elements", {Grid(3, switches)})}},
          {{PageArray::Block, FlareBlock::Globals, true}, {PageArray::Object}}};
}

// The list has the Globals as its one entry, so no row needs InPart. Each medium takes five ids.
// Fog and Volume Light begin with the fade-in id, 1595 and 1600; Combustion and Other end with it,
// 1623 and 1618, so one formula would not fit the four.
PropertiesPage FadePage() {
  return {
      "Fade",
      {206,
       "Fade",
       {Group("Fade", {Switch(P::FadeOffScreen, 1605,
                              Spin(P::FadeOffScreenFactor, {.edit = 1606, .spinner = 1607})),
                       Switch(P::FadeOffLens, 1608,
                              Spin(P::FadeOffLensFactor, {.edit = 1609, .spinner = 1610})),
                       Switch(P::CenterFade, 1611,
                              Spin(P::CenterFadeFactor, {.edit = 1612, .spinner = 1613}))}),
        Grid(2,
             {MediumGroup(Medium::Fog, {.fadeIn = 1595,
                                        .color = {.edit = 1596, .spinner = 1597},
                                        .transparency = {.edit = 1598, .spinner = 1599}}),
              MediumGroup(Medium::VolumeLight, {.fadeIn = 1600,
                                                .color = {.edit = 1601, .spinner = 1602},
                                                .transparency = {.edit = 1603, .spinner = 1604}}),
              MediumGroup(Medium::Combustion, {.fadeIn = 1623,
                                               .color = {.edit = 1621, .spinner = 1622},
                                               .transparency = {.edit = 1619, .spinner = 1620}}),
              MediumGroup(Medium::Other, {.fadeIn = 1618,
                                          .color = {.edit = 1616, .spinner = 1617},
                                          .transparency = {.edit = 1614, .spinner = 1615}})})}},
      {{PageArray::Block, FlareBlock::Globals}}};
}

// Works on the Globals alone, like the Fade page. A Switch holds one control beside its check,
// which suits the intensity and the rotation variation; the color check has three variations below
// it and is a Toggle on its own row.
PropertiesPage ParticlePage() {
  return {
      "Particle Magic",
      {205,
       "Particle Magic",
       {Line(
           {Column(
                {Group("Particles", {Spin(P::ParticleLife, {.edit = 1576, .spinner = 1577}),
                                     Spin(P::ParticleRandomSeed, {.edit = 1593, .spinner = 1594})}),
                 Group("Color",
                       {Toggle(P::ParticleColorRandomOn, 1578),
                        Spin(P::ParticleHueVariation, {.edit = 1579, .spinner = 1580}),
                        Spin(P::ParticleSaturationVariation, {.edit = 1581, .spinner = 1582}),
                        Spin(P::ParticleValueVariation, {.edit = 1583, .spinner = 1584})})}),
            Column(
                {Group("Intensity", {Switch(P::ParticleIntensityRandomOn, 1585,
                                            Spin(P::ParticleIntensityVariation,
                                                 {.edit = 1586, .spinner = 1587}))}),
                 Group("Rotation",
                       {Switch(P::ParticleRotationRandomOn, 1588,
                               Spin(P::ParticleRotationVariation, {.edit = 1589, .spinner = 1590})),
                        Spin(P::ParticleRotationSpeed, {.edit = 1591, .spinner = 1592})})})})}},
      {{PageArray::Block, FlareBlock::Globals}}};
}

// Two elements share this page, so it has three parts: the headings work on the Globals (0), the
// left group on Glow (1), the right one on Outer Glow (2). Both groups have an Intensity and a
// Radius, and InPart says whose is meant. A FadeTypeRadio is given one id, yet no other row uses
// the two numbers after it, 1331 and 1332 or 1344 and 1345; keep new controls off them.
PropertiesPage GlowPage() {
  using G = GlowParam;
  using O = OuterGlowParam;
  // In Windows control text a single & marks the key that follows, and && stands for one
  // ampersand.
  return {"Glow && Outer Glow",
          {187,
           "Glow && Outer Glow",
           {Line({ElementHeading(P::Glow, 1321, ElementPicture::Glow),
                  ElementHeading(P::OuterGlow, 1333, ElementPicture::OuterGlow)}),
            Line({Group("Glow", {Spin(G::Intensity, {.edit = 1322, .spinner = 1323}),
                                 Spin(G::Depth, {.edit = 1324, .spinner = 1325}),
                                 Spin(G::Radius, {.edit = 1326, .spinner = 1327}),
                                 Spin(G::Whiteness, {.edit = 1328, .spinner = 1329}),
                                 FadeTypeRadio(G::FadeType, 1330)})
                      .InPart(1),
                  Group("Outer Glow", {Spin(O::Intensity, {.edit = 1334, .spinner = 1335}),
                                       Spin(O::Density, {.edit = 1336, .spinner = 1337}),
                                       Spin(O::Brightness, {.edit = 1338, .spinner = 1339}),
                                       Spin(O::Radius, {.edit = 1340, .spinner = 1341}),
                                       ColorBox(O::Color, 1342), FadeTypeRadio(O::FadeType, 1343)})
                      .InPart(2)})}},
          {{PageArray::Block, FlareBlock::Globals, true},
           {PageArray::Block, FlareBlock::Glow, true},
           {PageArray::Block, FlareBlock::OuterGlow, true}}};
}

// A page of one element: its switch in the Globals, then its own block.
PropertiesPage ElementPage(std::string label, int dialog, MapRow heading, FlareBlock block,
                           const MapRows& rows) {
  // The heading stays in part 0 because the element's switch is a Globals parameter. InPart(1) on
  // the grid ties its rows to the element's block together, so the parameters in rows have to be
  // those of block.
  return {label,
          {dialog, label, {heading, Grid(2, rows).InPart(1)}},
          {{PageArray::Block, FlareBlock::Globals, true}, {PageArray::Block, block, true}}};
}

PropertiesPage CentralRingPage() {
  using C = CentralRingParam;
  // The heading's id, 1069, lies outside the run from 1346 to 1358 of the other rows. The Globals
  // page has the same number for its Random Streaks switch; each page is a dialog of its own, and
  // ids need to differ within a dialog.
  return ElementPage("Central Ring", 189,
                     ElementHeading(P::CentralRing, 1069, ElementPicture::CentralRing),
                     FlareBlock::CentralRing,
                     {Spin(C::Intensity, {.edit = 1346, .spinner = 1347}),
                      Spin(C::Density, {.edit = 1348, .spinner = 1349}),
                      Spin(C::Brightness, {.edit = 1350, .spinner = 1351}),
                      Spin(C::Radius, {.edit = 1352, .spinner = 1353}),
                      Spin(C::Width, {.edit = 1354, .spinner = 1355}), ColorBox(C::Color, 1356),
                      Toggle(C::Static, 1357), FadeTypeRadio(C::FadeType, 1358)});
}

PropertiesPage AnamorphicPage() {
  using A = AnamorphicStreaksParam;
  // A spinner does not always follow its edit: Width1 has edit 1372 and spinner 1381, because 1373
  // is the edit of Width2. Counting on from the edit would give two controls the same id.
  return ElementPage("Anamorphic Streaks", 190,
                     ElementHeading(P::AnamorphicStreaks, 1361, ElementPicture::AnamorphicStreaks),
                     FlareBlock::AnamorphicStreaks,
                     {Spin(A::Intensity, {.edit = 1362, .spinner = 1363}),
                      Spin(A::Density, {.edit = 1364, .spinner = 1365}),
                      Spin(A::Brightness, {.edit = 1366, .spinner = 1367}),
                      Spin(A::Radius1, {.edit = 1368, .spinner = 1369}),
                      Spin(A::Radius2, {.edit = 1370, .spinner = 1371}),
                      Spin(A::Width1, {.edit = 1372, .spinner = 1381}),
                      Spin(A::Width2, {.edit = 1373, .spinner = 1374}),
                      Spin(A::ExpBlend, {.edit = 1375, .spinner = 1376}), ColorBox(A::Color, 1377),
                      FadeTypeRadio(A::FadeType, 1378)});
}

PropertiesPage RandomStreaksPage() {
  using R = RandomStreaksParam;
  // The intensity and the four spreads take five ids each, from 1386 on: the spread's switch and
  // least value, and the next one's most value, which is the intensity's place in the first.
  constexpr int kFirst = 1386, kStride = 5;
  // For a Spread of value 0, first is 1386: the check gets 1388, the least value 1389 and 1390,
  // the most value 1391 and 1392. The next one starts at 1391 and puts its check at 1393, so
  // nothing collides. Value 3 starts at 1401 and ends at 1407, just below the cycle's 1408; a
  // fifth spread would run into the cycle's ids.
  auto spread = [](Spread which) {
    const int first = kFirst + kStride * static_cast<int>(which);
    return SpreadGroup(which,
                       {.random = first + 2,
                        .min = {.edit = first + 3, .spinner = first + 4},
                        .max = {.edit = first + kStride, .spinner = first + kStride + 1}},
                       SpreadShape::Stacked);
  };
  return ElementPage("Random Streaks", 191,
                     ElementHeading(P::RandomStreaks, 1382, ElementPicture::RandomStreaks),
                     FlareBlock::RandomStreaks,
                     {Column({Spin(R::Intensity, {.edit = kFirst, .spinner = kFirst + 1}),
                              Spin(R::Count, {.edit = 1412, .spinner = 1413}),
                              Spin(R::Cycle, {.edit = 1408, .spinner = 1409}),
                              Spin(R::Angle, {.edit = 1410, .spinner = 1411}),
                              Spin(R::RandomSeed, {.edit = 1414, .spinner = 1415}),
                              Spin(R::ZoomRotate, {.edit = 1416, .spinner = 1417})}),
                      Column({FadeTypeRadio(R::FadeType, 1383)}), spread(Spread::Density),
                      spread(Spread::Brightness), spread(Spread::Radius), spread(Spread::Width),
                      Stretch(), Stretch(), Stretch()});
}

PropertiesPage InterferencePage() {
  using I = InterferenceStreaksParam;
  // The order of the rows sets their places in the grid, and the ids do not follow it: Radius at
  // 1428 comes before Density at 1424. In both switches the check has a higher id than its
  // control, 1443 against 1441 and 1442, and 1444 against 1432.
  return ElementPage(
      "Interference Streaks", 192,
      ElementHeading(P::InterferenceStreaks, 1418, ElementPicture::InterferenceStreaks),
      FlareBlock::InterferenceStreaks,
      {Spin(I::Intensity, {.edit = 1422, .spinner = 1423}),
       Spin(I::Radius, {.edit = 1428, .spinner = 1429}),
       Spin(I::Count, {.edit = 1433, .spinner = 1434}),
       Spin(I::Structure, {.edit = 1435, .spinner = 1436}),
       Spin(I::Detail, {.edit = 1437, .spinner = 1438}),
       Spin(I::Phase, {.edit = 1439, .spinner = 1440}),
       Spin(I::Density, {.edit = 1424, .spinner = 1425}),
       Spin(I::Brightness, {.edit = 1426, .spinner = 1427}),
       Spin(I::Angle, {.edit = 1430, .spinner = 1431}),
       Switch(I::ExpBlendOn, 1443, Spin(I::ExpBlend, {.edit = 1441, .spinner = 1442})),
       Switch(I::ColorOn, 1444, ColorBox(I::Color, 1432)), FadeTypeRadio(I::FadeType, 1419)});
}

PropertiesPage FractalPage() {
  using F = FractalParam;
  // Edits and spinners have separate runs here. From Scale to Drift the spinner is six above the
  // edit, from 1446 and 1452 to 1451 and 1457. For Intensity, and from Density to ExpBlend, it is
  // seven above, from 1459 and 1466 to 1463 and 1470. The id right after an edit thus belongs to
  // another control.
  return ElementPage(
      "Fractal Tempest", 193,
      ElementHeading(P::FractalTempest, 1445, ElementPicture::FractalTempest), FlareBlock::Fractal,
      {Choice(F::Type, 1458, FractalTypeNames()),
       Spin(F::Intensity, {.edit = 1459, .spinner = 1466}),
       Spin(F::Scale, {.edit = 1446, .spinner = 1452}),
       Spin(F::PeakBlend, {.edit = 1447, .spinner = 1453}),
       Spin(F::Detail, {.edit = 1448, .spinner = 1454}),
       Spin(F::Phase, {.edit = 1449, .spinner = 1455}),
       Spin(F::Angle, {.edit = 1450, .spinner = 1456}),
       Spin(F::Drift, {.edit = 1451, .spinner = 1457}),
       Spin(F::Density, {.edit = 1460, .spinner = 1467}),
       Spin(F::Brightness, {.edit = 1461, .spinner = 1468}),
       Spin(F::Radius, {.edit = 1462, .spinner = 1469}),
       Spin(F::ExpBlend, {.edit = 1463, .spinner = 1470}),
       Switch(F::ColorOn, 1464, ColorBox(F::Color, 1465)), Toggle(F::PositionStaticOn, 1471)});
}

// Part 0 is the Globals, part 1 the block for all stars, and the third entry holds the single
// stars, so kStarPart has to be 2. Intensity and ExpBlend exist in both StarFilterParam and
// StarParam; the InPart on each group tells them apart.
PropertiesPage StarFilterPage() {
  using S = StarFilterParam;
  using T = StarParam;
  const MapRow globals = Group("All Stars", {Spin(S::Intensity, {.edit = 1476, .spinner = 1477}),
                                             Spin(S::Rotate, {.edit = 1478, .spinner = 1479}),
                                             Spin(S::ZoomRotate, {.edit = 1480, .spinner = 1481}),
                                             Spin(S::ExpBlend, {.edit = 1482, .spinner = 1483}),
                                             Spin(S::RadiusFactor, {.edit = 1484, .spinner = 1485}),
                                             Spin(S::WidthFactor, {.edit = 1486, .spinner = 1487}),
                                             FadeTypeRadio(S::FadeType, 1473)})
                             .InPart(1);
  // The list and its buttons have ids but no parameters, so they take no part; the code behind the
  // page has to fill the list and answer the buttons.
  const MapRow stars =
      Group("Stars", {MapRow(List(ids::kStarList).Size(150, 110)),
                      MapRow(Line({Button("Add", ids::kAddStar), Button("Copy", ids::kCopyStar),
                                   Button("Del", ids::kDeleteStar)}))});
  // One set of controls, however many stars the list holds. Its ids come from two runs, 1488 to
  // 1494 and 1088 to 1099.
  const MapRow star =
      Group("Star", {Toggle(T::StarOn, 1494), Spin(T::Intensity, {.edit = 1488, .spinner = 1489}),
                     Spin(T::Density, {.edit = 1490, .spinner = 1491}),
                     Spin(T::Brightness, {.edit = 1088, .spinner = 1089}),
                     Spin(T::Radius, {.edit = 1090, .spinner = 1091}),
                     Spin(T::Width, {.edit = 1092, .spinner = 1093}),
                     Spin(T::Angle, {.edit = 1094, .spinner = 1095}),
                     Spin(T::Pan, {.edit = 1098, .spinner = 1099}),
                     Spin(T::ExpBlend, {.edit = 1096, .spinner = 1097}),
                     Switch(T::ColorOn, 1493, ColorBox(T::Color, 1492))})
          .InPart(kStarPart);
  return {"Star Filter",
          {194,
           "Star Filter",
           {ElementHeading(P::StarFilter, 1471, ElementPicture::StarFilter),
            Line({Column({globals, stars}), star})}},
          {{PageArray::Block, FlareBlock::Globals, true},
           {PageArray::Block, FlareBlock::StarFilter, true},
           {PageArray::Star, FlareBlock::Star, true}}};
}

const std::vector<std::string>& ShapeNames() {
  // The choice of a reflection's type gets these names without numbers, so their order ties a name
  // to its value: Circular stands at 0, Nonagon at 7. A name inserted in the middle would shift
  // those after it.
  static const std::vector<std::string> names = {"Circular", "Rhombic",  "Hexagon",  "Octagon",
                                                 "Triangle", "Pentagon", "Heptagon", "Nonagon"};
  return names;
}

PropertiesPage ReflectionsPage() {
  using L = LensReflectionsParam;
  using R = ReflectionParam;
  const MapRow globals =
      Group("All Reflections",
            {Spin(L::Intensity, {.edit = 1520, .spinner = 1521}),
             Spin(L::Rotate, {.edit = 1522, .spinner = 1523}),
             Spin(L::ZoomRotate, {.edit = 1528, .spinner = 1529}),
             Spin(L::ZoomScale, {.edit = 1530, .spinner = 1531}),
             Spin(L::Scale, {.edit = 1524, .spinner = 1525}),
             Spin(L::Blur, {.edit = 1526, .spinner = 1527}),
             Switch(L::EdgeEffects, 1500, Spin(L::EdgeStretch, {.edit = 1501, .spinner = 1502})),
             Spin(L::EdgeSize, {.edit = 1503, .spinner = 1504}),
             Spin(L::EdgeIntensity, {.edit = 1505, .spinner = 1506}),
             Line({Toggle(L::LightingOn, 1507), Toggle(L::FovSwitch, 1516)}),
             Spin(L::LightFactor, {.edit = 1508, .spinner = 1509}),
             Spin(L::SelfIlluminate, {.edit = 1510, .spinner = 1511}),
             Spin(L::LightIntensity, {.edit = 1512, .spinner = 1513}),
             Spin(L::LightSizeFactor, {.edit = 1514, .spinner = 1515}),
             FadeTypeRadio(L::FadeType, 1517)})
          .InPart(1);
  // No row here has a parameter; the tree, the buttons and the check are reached by their ids.
  const MapRow groups = Group(
      "Groups", {MapRow(Tree(ids::kTree).Size(170, 190)),
                 MapRow(Line({CustButton("Create Reflection-Group", ids::kNewGroup),
                              CustButton("Create Reflection", ids::kNewReflection),
                              CustButton("Copy Reflection", ids::kCopyReflection),
                              CustButton("Del Reflection or Group", ids::kDeleteReflection)})),
                 MapRow(Button("Create Auto-Reflections", ids::kAutoReflections)),
                 MapRow(Check("Mark Ref. in Preview", ids::kMarkInPreview))});
  // InPart(2) stands on the single rows, not on the group as on the Star Filter page, because the
  // first line mixes a parameter with a label and a check that have just ids. A new parameter row
  // needs its own InPart(2); without it the row would belong to part 0, the Globals.
  const MapRow reflection = Group(
      "Reflection",
      {Field(MapRow(Label("Group on", ids::kSwitchLabel)),
             Line({Toggle(R::ReflectionOn, ids::kReflectionSwitch).InPart(2),
                   MapRow(Check("", ids::kSetSwitch))})),
       Choice(R::Type, 1557, ShapeNames()).InPart(2),
       Spin(R::Intensity, {.edit = 1533, .spinner = 1534}).InPart(2),
       Spin(R::Depth1, {.edit = 1535, .spinner = 1536}).InPart(2),
       Spin(R::Depth2, {.edit = 1537, .spinner = 1538}).InPart(2),
       Spin(R::Radius, {.edit = 1539, .spinner = 1540}).InPart(2),
       Spin(R::Width, {.edit = 1541, .spinner = 1542}).InPart(2),
       Spin(R::Position, {.edit = 1543, .spinner = 1544}).InPart(2),
       Spin(R::Angle, {.edit = 1545, .spinner = 1546}).InPart(2),
       Spin(R::Mix, {.edit = 1547, .spinner = 1548}).InPart(2),
       Field("Colors:",
             Line({ColorBox(R::Color1, 1555).InPart(2), ColorBox(R::Color2, 1556).InPart(2)})),
       Line({Toggle(R::ColorFilterOn, 1558).InPart(2), Toggle(R::LensLightingOn, 1559).InPart(2)}),
       Line({Toggle(R::FovSwitch, 1549).InPart(2), Toggle(R::BlendIn, 1550).InPart(2)}),
       Spin(R::FovAngle, {.edit = 1551, .spinner = 1552}).InPart(2),
       Spin(R::FovBlend, {.edit = 1553, .spinner = 1554}).InPart(2)});
  return {"Lens Reflections",
          {195,
           "Lens Reflections",
           {ElementHeading(P::LensReflections, 1498, ElementPicture::LensReflections),
            Line({globals, groups, reflection})}},
          {{PageArray::Block, FlareBlock::Globals, true},
           {PageArray::Block, FlareBlock::LensReflections, true},
           {PageArray::Reflection, FlareBlock::Reflection, true}}};
}

// The buttons stand for rollups and not for parameters, so their texts are written here instead of
// coming from RowOf, and the one part is the flare object. Index turns the rollup into the number
// that the button carries, while the last argument is the control's id. The ids do not follow the
// list: Volume Radius stands third and has 1075.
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

// A page's index is its place in this list, so code that keeps an index has to change with the
// order. The first three pages work on the same Globals block.
std::vector<PropertiesPage> MakePages() {
  return {GlobalsPage(),     FadePage(),       ParticlePage(),      GlowPage(),
          CentralRingPage(), AnamorphicPage(), RandomStreaksPage(), InterferencePage(),
          FractalPage(),     StarFilterPage(), ReflectionsPage(),   RollupsPage()};
}

}  // namespace

const std::vector<PropertiesPage>& PropertiesPages() {
  // Built once, at the first call, together with the pictures that the page functions ask for.
  // Later calls return the same vector, so references to its pages stay good.
  static const std::vector<PropertiesPage> pages = MakePages();
  return pages;
}

const norvik::MapLayout& PropertiesWindowLayout() {
  // The tab control is named by its id alone; the pages are not listed here and come from
  // PropertiesPages. The preview switch has the id 1062, like Selectable on the Globals page,
  // which is a separate dialog.
  static const norvik::MapLayout layout{
      145,
      "Properties",
      {Line({CustButton("Load", ids::kLoad), CustButton("Save", ids::kSave),
             ImageButton(kPreviewId, "Preview-Switch", 1062), Stretch()}),
       MapRow(Tabs(ids::kTabs)), MapRow(OkCancel())}};
  return layout;
}

}  // namespace glintfx
