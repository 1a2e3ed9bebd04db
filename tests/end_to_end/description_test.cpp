/*
 * Checks how scene descriptions written as JSON become nodes, parameters, filters and atmospherics
 * of the host. Most tests pass a text to a RealHost and then look at the scene through the host's
 * own interfaces; one reads parameters straight into a block made from its own table, and the last
 * one judges a rendered picture. A text that is refused must raise an Error that says where the
 * mistake is and must leave the open scene as it was.
 */
#include <gmock/gmock.h>

#include "backlot/description/parameter_list.h"
#include "backlot/description/plugin_params.h"
#include "glintfx/base/helper.h"
#include "glintfx/filter/filter_config.h"
#include "norvik/gradient/gradient.h"
#include "norvik/params/parameter_block.h"
#include "tests/end_to_end/pictures.h"
#include "tests/end_to_end/real_host.h"

namespace test {
namespace {

using namespace host;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The host counts time in ticks, while keys in a description are given in frames, so frame numbers
// are multiplied by this before a value is read.
constexpr TimeValue kFrame = GetTicksPerFrame();

// A scene of one node, named "N".
std::string OneNode(const std::string& className, const std::string& members) {
  // The members are pasted in after a comma, so they must not be empty: a trailing comma is
  // malformed JSON.
  return R"({"nodes": [{"name": "N", "class": ")" + className + "\", " + members + "}]}";
}

// Looks a parameter up by its path and reads it at a time in ticks. If the path fits several
// parameters, the first one is read.
float FloatAt(Animatable& object, const std::string& path, TimeValue t = 0) {
  const auto found = backlot::MatchParameters(backlot::ListParameters(object), path).at(0);
  return found.block->GetFloat(found.id, t);
}

TEST(Description, NamesWhatIsWrongAndLeavesTheOpenScene) {
  // Each text is paired with a part of the message it must cause. In the second one the closing
  // brace after the comma is character 17, which is the column reported. Limits follow the stored
  // type: 1e999 overflows even a double and is malformed, 1e39 is a valid double but too large for
  // a float, and 1e-60 is above 0 but would become 0 as a float. Among the loops is one that A
  // only leads into, with B and C as each other's parents.
  const std::pair<std::string, std::string> cases[] = {
      {"", "malformed JSON"},
      {R"({"size": [1, 1],})", "malformed JSON: parse error at line 1, column 17"},
      {R"({"pixelAspect": 1e999})", "malformed JSON"},
      {std::string(100000, '['), "nested too deeply"},
      {"[]", "expected an object"},
      {R"({"size": [1, 1], "size": [2, 2]})", R"("size" is given twice)"},
      {R"({"si\nze": 1})", R"(unknown key "si\nze")"},
      {R"({"size": [0, 10]})", "size: expected a whole number from 1 to 16384"},
      {R"({"size": [10, 1e30]})", "size: expected a whole number"},
      {R"({"pixelAspect": 1e-60})", "pixelAspect: expected a number above 0"},
      {R"({"fields": "both"})", "fields: expected"},
      {R"({"background": [1, 1]})", "background: expected a list of 3 numbers"},
      {R"({"ambient": [1e39, 0, 0]})", "ambient: expected a number from"},
      {R"({"nodes": [{"class": "Box"}]})", R"(nodes[0]: "name" is missing)"},
      {OneNode("NVKLensIMF", R"("hidden": true)"), R"(unknown class "NVKLensIMF")"},
      {OneNode("Box", R"("radius": 1)"), R"(node "N": unknown key "radius")"},
      {OneNode("Omni", R"("target": [0, 0, 0])"), R"(unknown key "target")"},
      {OneNode("Box", R"("params": {})"), R"(unknown key "params")"},
      {OneNode("Box", R"("material": {"gloss": 1})"), R"(material: unknown key "gloss")"},
      {OneNode("Box", R"("material": [])"), "at least one material"},
      {OneNode("Box", R"("parent": "M")"), R"(parent: no node is named "M")"},
      {OneNode("Box", R"("parent": "N")"), "its parents form a loop"},
      {R"({"nodes": [{"name": "A", "class": "Box", "parent": "B"},
                     {"name": "B", "class": "Box", "parent": "C"},
                     {"name": "C", "class": "Box", "parent": "B"}]})",
       "its parents form a loop"},
      {R"({"nodes": [{"name": "A", "class": "Box"}, {"name": "A", "class": "Box"},
                     {"name": "B", "class": "Box", "parent": "A"}]})",
       R"(several nodes are named "A")"},
      {OneNode("Omni", R"("exclude": ["M"])"), R"(exclude[0]: no node is named "M")"},
      {OneNode("Omni", R"("exclude": [], "include": [])"), "not both"},
      {OneNode("Points", R"("particles": [{}, {"life": -1}])"), "particles[1]: life: expected"},
      {OneNode("Sphere", R"("radius": {"keys": []})"), "at least one key"},
      {OneNode("Sphere", R"("radius": {"keys": [[1e30, 1]]})"), "keys[0]: expected a number from"},
      {OneNode("Sphere", R"("radius": {"keys": [[1, 1], [1, 2]]})"), "a second key"},
      {OneNode("Lensflare", R"("params": {"Glow/Size": 1})"), R"(unknown parameter "Glow/Size")"},
      {OneNode("Lensflare", R"("params": {"Intensity": 1})"), R"("Intensity" needs its group)"},
      {OneNode("Lensflare", R"("params": {"Random Streaks/Count": 1e30})"),
       R"(params: "Random Streaks/Count": expected a whole number)"},
      {OneNode("Lensflare", R"("channels": {})"), "channels: expected"},
      {R"({"atmospherics": [{"class": "Box"}]})", R"(atmospherics[0]: class: unknown class "Box")"},
      {R"({"filters": [{"class": "NVKLensIMF", "config": {"reserved352": 1}}]})",
       R"(filters[0]: config: unknown key "reserved352")"},
      {R"({"filters": [{"class": "NVKLensIMF", "params": {}}]})", R"(unknown key "params")"},
  };
  RealHost host;
  // The object id marks this scene. Many of the faulty texts also describe a node "N" but give no
  // id, so a scene replaced in part would lose the 7.
  host.Describe(OneNode("Box", R"("objectId": 7)"));
  for (const auto& [text, reason] : cases) {
    const auto describe = [&, text = text] { host.Describe(text); };
    // The text shown on failure is cut because one case consists of 100000 brackets.
    EXPECT_THAT(describe, ThrowsMessage<Error>(HasSubstr(reason))) << text.substr(0, 200);
    EXPECT_EQ(host.NodeNamed("N").GetGBufID(), 7);
  }
}

TEST(Description, KeepsTheOrderOfNodesWhoseParentComesLater) {
  RealHost host;
  host.Describe(R"({"nodes": [
    {"name": "B", "class": "Box", "parent": "P", "position": [1, 0, 0]},
    {"name": "Q", "class": "Box"},
    {"name": "P", "class": "Box", "position": [0, 0, 5], "rotation": [0, 0, 90], "scale": [3, 1, 1]},
    {"name": "A", "class": "Box", "parent": "P"}]})");
  std::vector<std::string> names;
  for (const Node* node : host.core.GetScene().Root().Descendants())
    names.push_back(node->GetName());
  // B comes first in the text but its parent third. The top nodes keep their order, Q before P,
  // and so do the children of P, B before A.
  EXPECT_THAT(names, ElementsAre("Q", "P", "B", "A"));
  // B's offset (1, 0, 0) is scaled by P to (3, 0, 0), turned by 90 degrees about z to (0, 3, 0)
  // and moved to (0, 3, 5). The tolerance is for rounding in the rotation.
  EXPECT_LT(Length(host.NodeNamed("B").GetNodeTM(0).GetTrans() - Point3{0, 3, 5}), 1e-5);
}

TEST(Description, KeysRunStraightAndHoldTheirEnds) {
  RealHost host;
  // The visibility keys are given with the later one first and must still be put in order of time.
  host.Describe(OneNode("Lensflare", R"("visibility": {"keys": [[20, 0.75], [10, 0.25]]},
    "params": {"Star Filter/Star 03/Angle": {"keys": [[10, 25], [20, 75]]}})"));
  const Node& node = host.NodeNamed("N");
  // Frame 0 lies before the first key and holds 25, frame 15 is halfway and gives (25 + 75) / 2 =
  // 50, and frame 99 holds 75. Visibility runs from 0.25 to 0.75, hence the factor of 100.
  for (const auto& [frame, value] : {std::pair(0, 25.f), {10, 25}, {15, 50}, {99, 75}}) {
    EXPECT_FLOAT_EQ(100 * node.GetVisibility(frame * kFrame), value);
    EXPECT_FLOAT_EQ(FloatAt(*node.GetObjectRef(), "Star Filter/Star 03/Angle", frame * kFrame),
                    value);
  }
  // The neighbouring group has a parameter of the same name, which the path must not reach.
  EXPECT_NE(FloatAt(*node.GetObjectRef(), "Star Filter/Star 02/Angle"), 25);
}

TEST(Description, SwitchesOffTheChannelThatIsNotGiven) {
  RealHost host;
  host.Describe(OneNode("HighLight", R"("channels": {"material": 9})"));
  auto& array = dynamic_cast<IParamArray&>(*host.NodeNamed("N").GetObjectRef());
  const auto get = [&](int id) {
    // Starts at a value that no check expects, so a read that stores nothing is not taken for a
    // switch that is off.
    int value = -1;
    Interval valid = kForever;
    array.GetValue(id, 0, value, valid);
    return value;
  };
  // Only the material channel is named in the text, so the object channel's switch has to go off
  // as well as the other one on.
  EXPECT_EQ(get(glintfx::kUseObjectChannelId), 0);
  EXPECT_EQ(get(glintfx::kUseMaterialChannelId), 1);
  EXPECT_EQ(get(glintfx::kMaterialChannelId), 9);
}

TEST(Description, SetsEachKindOfFieldOfTheFiltersConfiguration) {
  RealHost host;
  host.Describe(R"({"filters": [{"class": "NVKLensIMF", "config": {"glowScope": 3, "luminous": 0.5,
    "flareAlphaMask": true, "autoGlowColor": 255, "autoGlowColorVariation": 9, "viewName": "V"}}]})");
  glintfx::FilterConfig config;
  host.core.GetScene().Filters().Items().at(0)->SaveConfigure(&config);
  // lensflareScope is not in the text and keeps its default of 1, while the JSON true for
  // flareAlphaMask is stored as 1.
  EXPECT_EQ(std::tuple(config.glowScope, config.luminous, config.flareAlphaMask,
                       config.autoGlowColor, config.autoGlowColorVariation, config.lensflareScope),
            std::tuple(3, 0.5f, 1, 255u, 9, 1));
  EXPECT_STREQ(config.viewName, "V");
}

TEST(Description, SetsTheClusterFiltersSwitchesAndAddsItsAtmosphericOnce) {
  RealHost host;
  host.Describe(R"({"nodes": [{"name": "N", "class": "Emberveil",
                               "params": {"Use for Atmospheric": true}}],
    "atmospherics": [{"class": "Emberveil"}, {"class": "Fog"}, {"class": "Fog"}],
    "filters": [{"class": "Emberveil", "params": {"Affect to Z": true}}]})");
  // The three atmospherics listed are all there are: both fogs are kept, and neither the node nor
  // the filter of the cluster brings a second Emberveil.
  EXPECT_EQ(host.core.NumAtmospheric(), 3);
  const Class_ID id = host.core.GetScene().Filters().Items().at(0)->ClassID();
  EXPECT_EQ(
      FloatAt(*host.core.GetTrackViewRootNode()->GetNode(id)->GetController(id), "Affect to Z"), 1);
}

TEST(Description, ReachesALibraryBlocksParametersByNameAndById) {
  using namespace norvik;
  // The names are chosen to be awkward: two rows are called "Twice", one name ends in a space and
  // one contains the slash that otherwise separates a group from its parameter.
  static constexpr ParameterDesc kInner[] = {
      FloatRow(9, "Twice", {}),       FloatRow(21, "Twice", {}), FloatRow(3, "Blank ", {}),
      ColorRow(4, "On/Off Color"),    BoolRow(5, "Fire"),        GradientRow(6, "Ramp"),
      IntRow(7, "Fixed", {}).Fixed(), TexmapRow(8, "Map")};
  static constexpr ParameterDesc kRoot[] = {BlockRow(1, "Group", kInner, 1)};
  RealHost host;
  const Ref<ParameterBlock> block = CreateParameterBlock(0, kRoot, 1);
  const auto read = [&](const char* json) {
    backlot::ReadParams(*block, backlot::Entry(backlot::ParseJson(json)));
  };

  // The bare name "Twice" must reach the first of the two, id 9, and the second is reached by its
  // id as "Group/21". "Blank" matches without its trailing space, and "On/Off Color" is taken as
  // one name and not as a path.
  read(R"({"Twice": 1, "Group/21": 2, "Group/Blank": {"keys": [[10, 3], [20, 5]]},
           "On/Off Color": [0.5, 0, 1], "Fire": {"keys": [[0, true], [40, false]]},
           "Ramp": {"color": [[0, [1, 0, 0]], [1, [0, 0, 1]]], "alpha": [[0.5, 0.25]]},
           "Map": {"class": "Checker"}})");
  EXPECT_EQ(block->GetFloat(9), 1);
  EXPECT_EQ(block->GetFloat(21), 2);
  EXPECT_EQ(block->GetFloat(3, 0), 3);
  // Halfway between the keys 3 at frame 10 and 5 at frame 20, so 4.
  EXPECT_EQ(block->GetFloat(3, 15 * kFrame), 4);
  EXPECT_EQ(block->GetColor(4), (Color{0.5f, 0, 1}));
  // A switch jumps at its key instead of running straight: it is still on at frame 39 and off
  // after 40.
  for (const int frame : {0, 1, 39, 41}) EXPECT_EQ(block->GetInt(5, frame * kFrame), frame < 40);
  // The middle between red at 0 and blue at 1. The single alpha stop at 0.5 gives 0.25.
  EXPECT_EQ(block->GetAColorGradient(6)->GetAColor(0.5f), (AColor{0.5f, 0, 0.5f, 0.25f}));
  EXPECT_NE(block->GetTexmap(8), nullptr);

  EXPECT_THAT([&] { read(R"({"Fixed": {"keys": [[5, 1]]}})"); },
              ThrowsMessage<Error>(HasSubstr("cannot be keyed")));
  EXPECT_THAT([&] { read(R"({"Ramp": {"alpha": [[2, 1]]}})"); },
              ThrowsMessage<Error>(HasSubstr("alpha[0]: expected a position from 0 to 1")));
}

TEST(Description, GivesMapsSubMaterialsAndLightListsToTheRenderer) {
  // Seen from above: a checkered plane on the left, and a box on the right, whose top has id 4.
  const Bitmap picture = RenderDescription(R"({"size": [40, 20], "antialias": false, "nodes": [
    {"name": "Camera", "class": "Camera", "position": [0, 0, 20], "fov": 90},
    {"name": "Red", "class": "Directional", "color": [1, 0, 0], "include": ["Plane"]},
    {"name": "Cyan", "class": "Directional", "color": [0, 1, 1], "exclude": ["Plane"]},
    {"name": "Plane", "class": "Plane", "size": [20, 20], "position": [-10, 0, 0],
     "material": {"diffuseMap": {"class": "Checker", "color1": [0.2, 1, 1]}}},
    {"name": "Box", "class": "Box", "size": [20, 20, 1], "position": [12, 0, 0],
     "material": [{}, {"diffuse": [1, 1, 0]}, {}]}]})");
  // From a height of 20 a view of 90 degrees covers 40 units, one for each pixel, so column 5
  // falls on the plane. Only the red light reaches it, and this square has a red of 0.2: 0.2 *
  // 65535 = 13107.
  EXPECT_EQ(PixelAt(picture, 5, 15), (BMM_Color_64{13107, 0, 0, 65535}));
  // A square of the checker's other colour, which the text leaves at its default with full red.
  EXPECT_EQ(PixelAt(picture, 15, 15), (BMM_Color_64{65535, 0, 0, 65535}));
  // Only the cyan light reaches the box. Its top has id 4, which wraps around the three
  // sub-materials to index 4 mod 3 = 1, the yellow one, and cyan light on yellow gives green.
  EXPECT_EQ(PixelAt(picture, 32, 10), (BMM_Color_64{0, 65535, 0, 65535}));
}

}  // namespace
}  // namespace test
