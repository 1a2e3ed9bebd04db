/*
 * Fills the scene from the top level of a description: settings, nodes, atmospherics, filters and
 * the render configuration, in that order. Each step takes its keys out of one Members object, so
 * whatever remains at the end is reported as unknown. An error is thrown on the spot and leaves
 * the scene with what was read before it.
 */
#include "backlot/description/description.h"

#include <algorithm>

#include "backlot/description/classes.h"
#include "backlot/description/filters.h"
#include "backlot/description/nodes.h"
#include "backlot/description/values.h"

namespace backlot {
namespace {

using namespace host;

Fields ReadFields(const Entry& entry) {
  const std::string& text = entry.AsText();
  if (text == "even") return Fields::Even;
  if (text == "odd") return Fields::Odd;
  if (text != "none") entry.Fail("expected \"none\", \"even\" or \"odd\"");
  return Fields::None;
}

// A key that is left out keeps the value that the settings already have.
void TakeSettings(RenderSettings& settings, Members& members) {
  if (const auto size = members.Take("size")) {
    const auto [width, height] = size->AsPair("[width, height]");
    settings.width = width.AsInt(1, RenderSettings::kMaxSize);
    settings.height = height.AsInt(1, RenderSettings::kMaxSize);
  }
  if (const auto aspect = members.Take("pixelAspect")) {
    settings.pixelAspect = aspect->AsFloat();
    // The check is on the float, so a positive number too small for one, such as 1e-60, becomes 0
    // and is refused too.
    if (settings.pixelAspect <= 0) aspect->Fail("expected a number above 0");
  }
  if (const auto on = members.Take("antialias")) settings.antialias = on->AsBool();
  if (const auto fields = members.Take("fields")) settings.fields = ReadFields(*fields);
  if (const auto color = members.Take("background")) settings.background = color->AsColor();
  if (const auto color = members.Take("ambient")) settings.ambient = color->AsColor();
}

void ReadAtmospherics(AtmosphereContainer& atmosphere, const std::vector<Entry>& entries) {
  // Noted before the loop, so that only classes present beforehand are skipped below. Two listed
  // entries of one class are both appended.
  std::vector<Class_ID> addedByPlugins;
  for (const Atmospheric* added : atmosphere.Items()) addedByPlugins.push_back(added->ClassID());

  for (const Entry& entry : entries) {
    Members members(entry);
    const Entry name = members.Require("class");
    const auto atmospheric = Create<Atmospheric>(name, {kAtmosphericSuperClass});
    // The container can be found by name among the atmospherics, but it may not be put inside
    // itself or another.
    if (atmospheric->ClassID() == kAtmosphereContainerClassID) name.Fail("not an atmospheric");
    // An atmospheric of a plug-in's class takes no keys here besides "class"; any other one fails
    // in Finish.
    if (IsHostObject(*atmospheric)) TakeHostParams(*atmospheric, members);
    members.Finish();
    if (std::ranges::count(addedByPlugins, atmospheric->ClassID()) == 0) {
      atmosphere.Append(atmospheric.get());
    }
  }
}

}  // namespace

void BuildScene(Core& core, const Entry& description) {
  Scene& scene = core.GetScene();
  Members members(description);
  TakeSettings(scene.settings, members);
  ReadNodes(scene.Root(), members.TakeList("nodes"));
  // Comes after the nodes, so an atmospheric that was added while they were read counts as
  // present.
  ReadAtmospherics(scene.Atmosphere(), members.TakeList("atmospherics"));
  if (const auto filters = members.Take("filters")) {
    // The key alone switches this on, even with an empty list.
    scene.settings.useVideoPost = true;
    for (const Entry& filter : filters->AsList()) ReadFilter(scene.Filters(), filter);
  }
  if (const auto config = members.Take("renderConfig")) ReadRenderConfig(*config);
  members.Finish();
}

}  // namespace backlot
