/*
 * Applies the `params` and `channels` members of a description to a plug-in's object. Parameters
 * are listed once and each key is matched against that list; the matched block and the type it
 * reports then decide how the value is read. Gradients and maps of the library's blocks are
 * handled here, and other types go through SetValue. Channels skip the list and write fixed ids
 * through IParamArray. Values are stored as they are read, and nothing here takes them back if a
 * later entry fails.
 */
#include "backlot/description/plugin_params.h"

#include "backlot/description/materials.h"
#include "backlot/description/parameter_list.h"
#include "backlot/description/values.h"
#include "glintfx/base/helper.h"
#include "glintfx/passes/motion/motion_object.h"
#include "norvik/gradient/gradient.h"
#include "norvik/params/parameter_block.h"

namespace backlot {
namespace {

using namespace host;
using norvik::ParameterType;

constexpr int kMaxMaterialChannel = 0xFF;

// A list that is left out keeps its keys.
void ReadGradient(norvik::AColorGradient& gradient, const Entry& entry) {
  constexpr const char* kOutside = "expected a position from 0 to 1";
  Members members(entry);
  if (const auto colors = members.Take("color")) {
    // Comes before the new keys, so that they replace the old ones and do not join them. Colours
    // and alphas are cleared apart, each only if its own list is given.
    gradient.DeleteColorKeys();
    for (const Entry& key : colors->AsList()) {
      const auto [position, color] = key.AsPair("[position, [r, g, b]]");
      if (!gradient.SetColor(position.AsFloat(), color.AsColor())) key.Fail(kOutside);
    }
  }
  if (const auto alphas = members.Take("alpha")) {
    gradient.DeleteAlphaKeys();
    for (const Entry& key : alphas->AsList()) {
      const auto [position, alpha] = key.AsPair("[position, alpha]");
      if (!gradient.SetAlpha(position.AsFloat(), alpha.AsFloat())) key.Fail(kOutside);
    }
  }
  members.Finish();
}

void ReadParameter(IParamBlock& block, int id, const Entry& entry) {
  // Gradient and Texmap are the library's type codes, so they are tested only where this cast
  // succeeds. A host block that uses the same number for something else goes to the last branch.
  auto* library = dynamic_cast<norvik::ParameterBlock*>(&block);
  const int type = block.GetParameterType(id);
  if (library && type == static_cast<int>(ParameterType::Gradient)) {
    ReadGradient(*library->GetAColorGradient(id), entry);
    // The keys were changed through the gradient itself, past the block's SetValue, so the block
    // has to be told.
    library->ParameterChanged(id);
  } else if (library && type == static_cast<int>(ParameterType::Texmap)) {
    // What ReadMap returns is a temporary that lives until this statement ends, so the raw pointer
    // must not outlive it in a variable.
    library->SetValue(id, 0, 0, ReadMap(entry).get());
  } else {
    // Both kinds of block give a float, an int and a bool the same codes.
    const bool keyed = SetValue(block, id, FormOf(static_cast<ParamType>(type)), entry);
    const bool takesKeys = library ? library->IsAnimatable(id) : block.GetController(id) != nullptr;
    if (keyed && !takesKeys) entry.Fail("this parameter cannot be keyed");
  }
}

}  // namespace

void ReadParams(Animatable& object, const Entry& params) {
  const std::vector<ListedParameter> list = ListParameters(object);
  for (const Entry& entry : params.AsMembers()) {
    const std::vector<ListedParameter> matches = MatchParameters(list, entry.Key());
    // Every entry is matched before it is read. With `Size` in the groups `A/` and `B/`, the bare
    // key `Size` has two matches and fails, naming `A/Size` and `B/Size` as ways to write it.
    if (matches.empty()) params.Fail("unknown parameter " + Quoted(entry.Key()));
    if (matches.size() > 1) {
      params.Fail(Quoted(entry.Key()) + " needs its group, as in " +
                  Quoted(matches[0].groups + entry.Key()) + " or " +
                  Quoted(matches[1].groups + entry.Key()));
    }
    ReadParameter(*matches[0].block, matches[0].id, entry);
  }
}

void ReadChannels(Animatable& object, const Entry& channels) {
  Members members(channels);
  const auto objectId = members.Take("object");
  const auto materialId = members.Take("material");
  members.Finish();
  if (!objectId && !materialId) channels.Fail("expected \"object\", \"material\" or both");

  auto* array = dynamic_cast<IParamArray*>(&object);
  const auto set = [array](int id, int value) { return array && array->SetValue(id, 0, value); };
  // Setting this switch doubles as the test for a class with both channels. Each switch is written
  // even when its channel is left out, which turns it off: {"material": 3} stores object 0,
  // material 1, then channel 3.
  if (set(glintfx::kUseObjectChannelId, objectId.has_value())) {
    set(glintfx::kUseMaterialChannelId, materialId.has_value());
    if (objectId) set(glintfx::kObjectChannelId, objectId->AsInt(0, kMaxObjectId));
    if (materialId) set(glintfx::kMaterialChannelId, materialId->AsInt(0, kMaxMaterialChannel));
  } else if (materialId) {
    materialId->Fail("this class has no material channel");
  } else if (!set(glintfx::kMotionObjectChannelId, objectId->AsInt(0, kMaxObjectId))) {
    // No material was given here, so the check at the top ensures that `objectId` holds a value.
    objectId->Fail("this class has no object channel");
  }
}

}  // namespace backlot
