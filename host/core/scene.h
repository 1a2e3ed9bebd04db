// Everything that a scene file holds.
#pragma once

#include <vector>

#include "host/core/node.h"
#include "host/sdk/atmospheric.h"
#include "host/sdk/image_filter.h"
#include "host/sdk/interface.h"
#include "host/sdk/renderer.h"
#include "host/sdk/track_view.h"

namespace host {

inline constexpr Class_ID kSceneClassID{0x2222, 0};
inline constexpr Class_ID kFilterQueueClassID{0x2223, 0};

struct RenderSettings {
  static constexpr int kMaxSize = 16384;

  int width = 640, height = 480;
  float pixelAspect = 1;
  bool antialias = true;
  Fields fields = Fields::None;
  Color background;
  Color ambient;
  // Frames go through the Video Post queue, even an empty one, not the ordinary render command.
  bool useVideoPost = false;
  Interval animRange{0, 100 * GetTicksPerFrame()};

  bool IsValid() const;
};

// A target whose references are a list of one kind of thing.
template <class Item, class Base>
class ReferenceList : public Base {
 public:
  const std::vector<Item*>& Items() const { return items_; }

  void Append(Item* item) {
    items_.push_back(nullptr);
    if (!item || this->ReplaceReference(NumRefs() - 1, item) == RefResult::Fail) items_.pop_back();
    this->NotifyDependents(kForever, 0, kRefSubAnimStructureChanged);
  }
  void Remove(int i) {
    if (!GetReference(i)) return;
    const Ref<Item> removed = items_[i];
    this->DeleteReference(i);
    items_.erase(items_.begin() + i);
    this->NotifyDependents(kForever, 0, kRefSubAnimStructureChanged);
  }

  int NumSubs() const override { return NumRefs(); }
  Animatable* SubAnim(int i) const override { return GetReference(i); }
  int NumRefs() const override { return static_cast<int>(items_.size()); }
  ReferenceTarget* GetReference(int i) const override {
    return i >= 0 && i < NumRefs() ? items_[i] : nullptr;
  }
  void SetReference(int i, ReferenceTarget* target) override {
    if (i >= 0 && i < NumRefs()) StoreIfA(items_[i], target);
  }

  // An empty chunk for each slot, so that a file cannot claim more slots than it has bytes.
  IOResult Save(ISave& save) override {
    for (int i = 0; i < NumRefs(); ++i) save.WriteChunk(kSlotChunk);
    return IOResult::Ok;
  }
  IOResult Load(ILoad& load) override {
    return load.ForEachChunk([this](ChunkID id) {
      if (id == kSlotChunk) items_.push_back(nullptr);
      return IOResult::Ok;
    });
  }
  bool IsIntact() const override { return std::ranges::count(items_, nullptr) == 0; }

 private:
  static constexpr ChunkID kSlotChunk = 1;

  std::vector<Item*> items_;
};

// The scene's atmospherics, which it updates and shades in their order.
class AtmosphereContainer : public ReferenceList<Atmospheric, Atmospheric> {
 public:
  Class_ID ClassID() const override { return kAtmosphereContainerClassID; }
  std::string GetClassName() const override { return "Atmosphere"; }
  void Update(TimeValue t, Interval& valid) override;
  void Shade(ShadeContext& sc, Point3 p0, Point3 p1, Color& color, Color& trans,
             bool isBG) override;
};

// The Video Post queue.
class FilterQueue : public ReferenceList<ImageFilter, ReferenceTarget> {
 public:
  Class_ID ClassID() const override { return kFilterQueueClassID; }
  std::string GetClassName() const override { return "Video Post"; }
};

class Scene : public ReferenceTarget {
 public:
  Scene();

  RenderSettings settings;

  Node& Root() const { return *root_; }
  // The first camera of a depth-first scan; null when there is none.
  Node* ViewCamera() const;
  AtmosphereContainer& Atmosphere() const { return *atmosphere_; }
  FilterQueue& Filters() const { return *filters_; }
  ITrackViewNode& TrackView() const { return *trackView_; }
  Renderer* GetRenderer(RendererSlot slot) const { return renderers_[static_cast<int>(slot)]; }
  void SetRenderer(RendererSlot slot, Renderer* renderer);

  Class_ID ClassID() const override { return kSceneClassID; }
  std::string GetClassName() const override { return "Scene"; }
  int NumRefs() const override { return kSlotCount; }
  ReferenceTarget* GetReference(int i) const override;
  void SetReference(int i, ReferenceTarget* target) override;
  IOResult Save(ISave& save) override;
  IOResult Load(ILoad& load) override;

 private:
  enum Slot {
    kAtmosphereSlot,
    kFiltersSlot,
    kTrackViewSlot,
    kProductionSlot,
    kDraftSlot,
    kSlotCount
  };

  Ref<Node> root_;
  AtmosphereContainer* atmosphere_ = nullptr;
  FilterQueue* filters_ = nullptr;
  ITrackViewNode* trackView_ = nullptr;
  Renderer* renderers_[2] = {};
};

}  // namespace host
