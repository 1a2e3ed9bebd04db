/*
 * Serves the helper's object channel as a value with an id, refreshes the editor when a reference
 * changes, and stores the channel in a chunk of its own.
 */
#include "glintfx/passes/motion/motion_object.h"

namespace glintfx {
namespace {

constexpr int kVersion = 3;

}  // namespace

MotionBlurObject::MotionBlurObject()
    : ChannelHelper(kMotionBlurClass, kMotionRows, kVersion, Placement::AttachWithChannel) {}

bool MotionBlurObject::SetValue(int id, TimeValue t, int value) {
  // Id 1 is translated to the base's kObjectChannelId; with another id the answer is false and the
  // base is not asked.
  return id == kMotionObjectChannelId && Helper::SetValue(kObjectChannelId, t, value);
}

bool MotionBlurObject::GetValue(int id, TimeValue t, int& value, Interval& valid) {
  return id == kMotionObjectChannelId && Helper::GetValue(kObjectChannelId, t, value, valid);
}

RefResult MotionBlurObject::NotifyRefChanged(Interval changed, ReferenceTarget* sender,
                                             PartID& part, RefMessage message) {
  if (message == kRefChange) EditorOf(*this).RefreshControls(*this);
  return ChannelHelper::NotifyRefChanged(changed, sender, part, message);
}

IOResult MotionBlurObject::Save(ISave& save) {
  save.WriteChunk(kEffectChannelsChunk, channels.object);
  return IOResult::Ok;
}

IOResult MotionBlurObject::Load(ILoad& load) {
  return load.ForEachChunk([&](ChunkID id) {
    // An unknown chunk is no error: its content is left unread.
    return id == kEffectChannelsChunk ? load.ReadValues(channels.object) : IOResult::Ok;
  });
}

}  // namespace glintfx
