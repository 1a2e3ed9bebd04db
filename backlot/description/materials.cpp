/*
 * Makes the materials and texture maps of a description, each from an object whose keys must all
 * be used up.
 */
#include "backlot/description/materials.h"

#include "backlot/description/classes.h"
#include "backlot/description/values.h"
#include "host/render/materials.h"

namespace backlot {
namespace {

using namespace host;

Ref<Mtl> ReadStandardMaterial(const Entry& entry) {
  const Ref<StandardMaterial> material = new StandardMaterial;
  Members members(entry);
  TakeHostParams(*material, members);
  if (const auto map = members.Take("diffuseMap")) material->SetDiffuseMap(ReadMap(*map).get());
  members.Finish();
  return material.get();
}

}  // namespace

Ref<Mtl> ReadMaterial(const Entry& entry) {
  // The items of a list go straight to ReadStandardMaterial, so a list within a list fails as
  // "expected an object".
  if (!entry.Is(JsonValue::Kind::List)) return ReadStandardMaterial(entry);
  const Ref<MultiMaterial> multi = new MultiMaterial;
  for (const Entry& item : entry.AsList()) multi->Append(ReadStandardMaterial(item).get());
  // An empty list is refused, so a MultiMaterial from here has at least one item.
  if (multi->Items().empty()) entry.Fail("expected at least one material");
  return multi.get();
}

Ref<Texmap> ReadMap(const Entry& entry) {
  Members members(entry);
  Ref<Texmap> map = Create<Texmap>(members.Require("class"), {kTexmapSuperClass});
  TakeHostParams(*map, members);
  members.Finish();
  return map;
}

}  // namespace backlot
