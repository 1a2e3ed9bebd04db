/*
 * Keeps a list of named entries whose positions serve as reference numbers. AddController inserts
 * an entry and then links its target; lookups go through Find. Load restores only names and ids,
 * and the targets are linked afterwards through SetReference.
 */
#include "host/core/track_view_node.h"

namespace host {
namespace {

constexpr ChunkID kItemChunk = 1;

}  // namespace

ITrackViewNode* CreateITrackViewNode() { return new TrackViewNode; }

ReferenceTarget* TrackViewNode::GetReference(int i) const {
  return i >= 0 && i < NumRefs() ? items_[i].target : nullptr;
}

void TrackViewNode::SetReference(int i, ReferenceTarget* target) {
  if (i >= 0 && i < NumRefs()) items_[i].target = target;
}

void TrackViewNode::AddController(ReferenceTarget* controller, const std::string& name, Class_ID id,
                                  int position) {
  // A position out of range means the end: with 3 entries, -1 and 7 both become 3.
  if (position < 0 || position > NumRefs()) position = NumRefs();
  // The empty entry must exist first, as SetReference ignores a number beyond the list.
  items_.insert(items_.begin() + position, {name, id});
  MakeRefByID(position, controller);
}

ReferenceTarget* TrackViewNode::Find(Class_ID id, bool node) const {
  for (const Item& item : items_) {
    // Nodes and controllers share the list, so one id may stand for one of each.
    const bool isNode = dynamic_cast<ITrackViewNode*>(item.target) != nullptr;
    if (item.target && item.id == id && isNode == node) return item.target;
  }
  return nullptr;
}

ITrackViewNode* TrackViewNode::GetNode(Class_ID id) const {
  return static_cast<ITrackViewNode*>(Find(id, true));
}

ReferenceTarget* TrackViewNode::GetController(Class_ID id) const { return Find(id, false); }

IOResult TrackViewNode::Save(ISave& save) {
  for (const Item& item : items_) {
    save.BeginChunk(kItemChunk);
    save.WriteValues(item.id);
    // The name has no length of its own: it runs to the end of the chunk, so it must stay last.
    save.Write(item.name.data(), item.name.size());
    save.EndChunk();
  }
  return IOResult::Ok;
}

IOResult TrackViewNode::Load(ILoad& load) {
  return load.ForEachChunk([&](ChunkID id) {
    if (id != kItemChunk) return IOResult::Ok;
    Item& item = items_.emplace_back();
    return load.ReadValues(item.id) == IOResult::Ok ? load.ReadText(item.name) : IOResult::Error;
  });
}

}  // namespace host
