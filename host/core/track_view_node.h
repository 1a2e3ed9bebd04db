// The host's node of the tree of tracks.
#pragma once

#include <vector>

#include "host/sdk/module.h"
#include "host/sdk/track_view.h"

namespace host {

inline constexpr ClassInfo kTrackViewNodeClass{
    "Track View Node", kRefTargetSuperClass, {0x2224, 0}, "", false};

// Holds child nodes and controllers alike in one list, and shows the same entries as references
// and as sub-anims.
class TrackViewNode : public ITrackViewNode {
 public:
  Class_ID ClassID() const override { return kTrackViewNodeClass.id; }
  std::string GetClassName() const override { return kTrackViewNodeClass.name; }
  int NumSubs() const override { return NumRefs(); }
  Animatable* SubAnim(int i) const override { return GetReference(i); }
  // GetReference answers null for a bad index as well as for an empty entry, so items_ is indexed
  // only within its range.
  std::string SubAnimName(int i) const override { return GetReference(i) ? items_[i].name : ""; }
  int NumRefs() const override { return static_cast<int>(items_.size()); }
  ReferenceTarget* GetReference(int i) const override;
  void SetReference(int i, ReferenceTarget* target) override;
  IOResult Save(ISave& save) override;
  IOResult Load(ILoad& load) override;

  void AddNode(ITrackViewNode* node, const std::string& name, Class_ID id, int position) override {
    AddController(node, name, id, position);
  }
  void AddController(ReferenceTarget* controller, const std::string& name, Class_ID id,
                     int position) override;
  ITrackViewNode* GetNode(Class_ID id) const override;
  ReferenceTarget* GetController(Class_ID id) const override;

 private:
  // Save writes the name and id; the target is kept by the reference system and is null until it
  // is linked.
  struct Item {
    std::string name;
    Class_ID id;
    ReferenceTarget* target = nullptr;
  };

  // Gives the first linked entry with this id that is, or is not, a node.
  ReferenceTarget* Find(Class_ID id, bool node) const;

  std::vector<Item> items_;
};

}  // namespace host
