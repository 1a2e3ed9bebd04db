/*
 * Builds the nodes of a scene in passes over one vector of drafts. Each draft first gets its name
 * and object; then parents are found by name, checked and attached, and last the remaining keys
 * are read. A node may therefore refer to one that stands later in the list. The Members in a
 * draft carry the unread keys from pass to pass, until FinishNode rejects what is left.
 */
#include "backlot/description/nodes.h"

#include <map>

#include "backlot/description/classes.h"
#include "backlot/description/materials.h"
#include "backlot/description/plugin_params.h"
#include "backlot/description/values.h"
#include "host/core/objects.h"
#include "host/render/lights.h"

namespace backlot {
namespace {

using namespace host;

// A node that has its name and its object, and the members that are still to be read.
struct Draft {
  Entry entry;
  Members members;
  Ref<Node> node;
  // Stays null for a node that belongs directly below the root.
  const Draft* parent = nullptr;
};

using DraftsByName = std::multimap<std::string, const Draft*>;

Draft BeginNode(const Entry& listed) {
  // The name is read from a temporary Members only to label the entry. The draft gets new Members
  // from the labelled entry, so that errors in its keys start with, say, node "Sun".
  const Entry entry = listed.Called("node " + Quoted(Members(listed).Require("name").AsText()));
  Draft draft{entry, Members(entry), new Node};
  // Taken again because these are other Members; otherwise Finish would report "name" as unknown.
  draft.node->SetName(draft.members.Require("name").AsText());
  const Ref<Object> object = Create<Object>(
      draft.members.Require("class"),
      {kGeomObjectSuperClass, kCameraSuperClass, kLightSuperClass, kHelperSuperClass});
  draft.node->SetObjectRef(object.get());
  return draft;
}

const std::string& KnownNodeName(const DraftsByName& byName, const Entry& name) {
  // One match is enough here, so a light's list may use a name that several nodes share.
  if (!byName.contains(name.AsText())) name.Fail("no node is named " + Quoted(name.AsText()));
  return name.AsText();
}

const Draft* FindParent(const DraftsByName& byName, const Entry& entry) {
  const std::string& name = KnownNodeName(byName, entry);
  // A parent has to be a single node, so a shared name is refused here.
  if (byName.count(name) > 1) entry.Fail("several nodes are named " + Quoted(name));
  return byName.find(name)->second;
}

// Needs the parent pointers of all drafts. A chain without a loop holds each node at most once, so
// a longer one must repeat: if A and B are each other's parent, the third step gives depth 3 for 2
// nodes. The node itself counts, so one directly below the root has depth 1.
void CheckAncestors(const Draft& draft, std::size_t nodeCount) {
  std::size_t depth = 0;
  for (const Draft* above = &draft; above; above = above->parent) {
    if (++depth > nodeCount) draft.entry.Fail("its parents form a loop");
  }
  if (depth > Node::kMaxDepth) {
    draft.entry.Fail("it lies more than " + std::to_string(Node::kMaxDepth) + " levels deep");
  }
}

void TakeNodeKeys(Node& node, Members& members) {
  // The key is the parameter's own name in the node's block. The answer tells whether it was
  // given.
  const auto take = [&](Node::Param param, ValueForm form) {
    const auto entry = members.Take(node.Params().GetParameterName(param));
    if (entry) SetValue(node.Params(), param, form, *entry);
    return entry.has_value();
  };
  take(Node::kPosition, ValueForm::Triple);
  take(Node::kRotation, ValueForm::Triple);
  take(Node::kScale, ValueForm::Triple);
  take(Node::kVisibility, ValueForm::Number);
  Object* object = node.GetObjectRef();
  if (dynamic_cast<CameraObject*>(object) || dynamic_cast<DirectionalLight*>(object)) {
    // The flag follows the presence of the key. For other objects the key is not taken, so Finish
    // rejects it.
    node.hasTarget = take(Node::kTarget, ValueForm::Triple);
  }

  if (const auto hidden = members.Take("hidden")) node.hidden = hidden->AsBool();
  if (const auto id = members.Take("objectId")) node.SetGBufID(id->AsInt(0, kMaxObjectId));
  if (const auto color = members.Take("wireColor")) node.wireColor = color->AsColor();
  if (const auto material = members.Take("material")) node.SetMtl(ReadMaterial(*material).get());
}

PointsObject::Particle ReadParticle(const Entry& entry) {
  PointsObject::Particle particle;
  Members members(entry);
  if (const auto position = members.Take("position")) particle.position = position->AsPoint();
  if (const auto velocity = members.Take("velocity")) particle.velocity = velocity->AsPoint();
  if (const auto age = members.Take("age")) particle.age = age->AsInt();
  // A life may not be negative, while an age may.
  if (const auto life = members.Take("life")) particle.life = life->AsInt(0);
  members.Finish();
  return particle;
}

void TakeHostObjectKeys(Object& object, Members& members) {
  if (auto* plane = dynamic_cast<PlaneObject*>(&object)) {
    const auto size = members.Take("size");
    if (size) SetValue(plane->Params(), PlaneObject::kSize, ValueForm::Pair, *size);
  } else if (auto* points = dynamic_cast<PointsObject*>(&object)) {
    std::vector<PointsObject::Particle> particles;
    for (const Entry& item : members.TakeList("particles")) particles.push_back(ReadParticle(item));
    // Also called when the key is left out, and then with an empty list.
    points->SetParticles(std::move(particles));
  }
  // Comes last, so that the keys with a form of their own are already out of the members.
  TakeHostParams(object, members);
}

void TakeLightList(NameTab& list, Members& members, const DraftsByName& byName) {
  // Both are taken before the check, so that the conflict is reported instead of an unknown key.
  const auto included = members.Take("include");
  const auto excluded = members.Take("exclude");
  if (included && excluded) excluded->Fail("a light has \"include\" or \"exclude\", not both");
  if (!included && !excluded) return;
  // Both keys fill the same names; only this flag tells an inclusion from an exclusion.
  if (included) list.flags |= NameTab::kInclude;
  for (const Entry& name : (included ? included : excluded)->AsList()) {
    list.names.push_back(KnownNodeName(byName, name));
  }
}

void FinishNode(Draft& draft, const DraftsByName& byName) {
  Members& members = draft.members;
  Object& object = *draft.node->GetObjectRef();
  TakeNodeKeys(*draft.node, members);
  // Host objects take their keys from the level of the node, a plug-in's from "params" and
  // "channels".
  if (IsHostObject(object)) {
    TakeHostObjectKeys(object, members);
  } else {
    if (const auto params = members.Take("params")) ReadParams(object, *params);
    if (const auto channels = members.Take("channels")) ReadChannels(object, *channels);
  }
  // A light without such a list leaves "include" and "exclude" to be rejected as unknown keys.
  if (auto* light = dynamic_cast<LightObject*>(&object); light && light->GetExclusionList()) {
    TakeLightList(*light->GetExclusionList(), members, byName);
  }
  members.Finish();
}

}  // namespace

void ReadNodes(Node& root, const std::vector<Entry>& entries) {
  std::vector<Draft> drafts;
  for (const Entry& entry : entries) drafts.push_back(BeginNode(entry));
  // Holds pointers into drafts, as do the parent fields later. The vector must not grow from here
  // on, since that could move the drafts and leave the pointers dangling.
  DraftsByName byName;
  for (const Draft& draft : drafts) byName.emplace(draft.node->GetName(), &draft);

  for (Draft& draft : drafts) {
    if (const auto name = draft.members.Take("parent")) draft.parent = FindParent(byName, *name);
  }
  // Comes before any SetParent, so that a loop is never attached to the scene.
  for (const Draft& draft : drafts) CheckAncestors(draft, drafts.size());
  for (Draft& draft : drafts)
    draft.node->SetParent(draft.parent ? draft.parent->node.get() : &root);

  // A plug-in may look through the scene when a parameter changes, so by now all of it is there.
  for (Draft& draft : drafts) FinishNode(draft, byName);
}

}  // namespace backlot
