/*
 * Fills and serves the scene's numbered reference slots, finds its camera, and saves and loads its
 * settings. The constructor makes the root and the targets of the first three slots; renderers
 * come through SetRenderer. ReplaceReference works through GetReference and SetReference, so both
 * must agree on the numbers. The root is held outside these slots.
 */
#include "host/core/scene.h"

namespace host {
namespace {

constexpr ChunkID kSettingsChunk = 1;

// Tests each child before what lies below it, but never parent itself.
Node* FirstCamera(const Node& parent) {
  for (Node* node : parent.Children()) {
    if (dynamic_cast<CameraObject*>(node->GetObjectRef())) return node;
    if (Node* below = FirstCamera(*node)) return below;
  }
  return nullptr;
}

}  // namespace

bool RenderSettings::IsValid() const {
  const auto isSize = [](int size) { return size >= 1 && size <= kMaxSize; };
  // The comparison with zero also refuses a NaN, and isfinite then refuses infinity.
  return isSize(width) && isSize(height) && pixelAspect > 0 && std::isfinite(pixelAspect) &&
         fields >= Fields::None && fields <= Fields::Odd && IsFinite(ToPoint3(background)) &&
         IsFinite(ToPoint3(ambient)) && !animRange.Empty();
}

void AtmosphereContainer::Update(TimeValue t, Interval& valid) {
  for (Atmospheric* atmospheric : Items()) atmospheric->Update(t, valid);
}

void AtmosphereContainer::Shade(ShadeContext& sc, Point3 p0, Point3 p1, Color& color, Color& trans,
                                bool isBG) {
  for (Atmospheric* atmospheric : Items()) atmospheric->Shade(sc, p0, p1, color, trans, isBG);
}

Scene::Scene() : root_(new Node) {
  root_->MakeRoot();
  root_->SetName("Scene Root");
  MakeRefByID(kAtmosphereSlot, new AtmosphereContainer);
  MakeRefByID(kFiltersSlot, new FilterQueue);
  MakeRefByID(kTrackViewSlot, CreateITrackViewNode());
}

Node* Scene::ViewCamera() const { return FirstCamera(*root_); }

void Scene::SetRenderer(RendererSlot slot, Renderer* renderer) {
  // With kProductionSlot at 3, a slot value of 1 gives reference 4, which SetReference stores in
  // renderers_[4 - 3].
  ReplaceReference(kProductionSlot + static_cast<int>(slot), renderer);
}

ReferenceTarget* Scene::GetReference(int i) const {
  ReferenceTarget* const slots[] = {atmosphere_, filters_, trackView_, renderers_[0],
                                    renderers_[1]};
  return i >= 0 && i < kSlotCount ? slots[i] : nullptr;
}

// ReplaceReference reads the slot back afterwards: if it did not take the target, the new link is
// undone and the answer is Fail.
void Scene::SetReference(int i, ReferenceTarget* target) {
  if (i == kAtmosphereSlot) StoreIfA(atmosphere_, target);
  if (i == kFiltersSlot) StoreIfA(filters_, target);
  if (i == kTrackViewSlot) StoreIfA(trackView_, target);
  if (i == kProductionSlot || i == kDraftSlot) StoreIfA(renderers_[i - kProductionSlot], target);
}

IOResult Scene::Save(ISave& save) {
  const RenderSettings& s = settings;
  save.WriteChunk(kSettingsChunk, s.width, s.height, s.pixelAspect, std::int32_t{s.antialias},
                  s.fields, s.background, s.ambient, std::int32_t{s.useVideoPost}, s.animRange);
  return IOResult::Ok;
}

IOResult Scene::Load(ILoad& load) {
  return load.ForEachChunk([&](ChunkID id) {
    if (id != kSettingsChunk) return IOResult::Ok;
    RenderSettings& s = settings;
    std::int32_t antialias = 0, useVideoPost = 0;
    // The order must match that of Save. The two flags are stored as 32-bit integers, of which any
    // but zero counts as true.
    const IOResult result = load.ReadValues(s.width, s.height, s.pixelAspect, antialias, s.fields,
                                            s.background, s.ambient, useVideoPost, s.animRange);
    s.antialias = antialias != 0;
    s.useVideoPost = useVideoPost != 0;
    return s.IsValid() ? result : IOResult::Error;
  });
}

}  // namespace host
