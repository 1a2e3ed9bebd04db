// A helper that picks its pixels by the G-buffer's object and material channels, and saves those.
#pragma once

#include "glintfx/base/helper.h"

namespace glintfx {

inline constexpr ChunkID kEffectChannelsChunk = 1011;

// Owner is a TreeOwner or a FlatOwner of Helper.
template <class Owner>
class ChannelHelper : public Owner {
 public:
  IOResult Save(ISave& save) override {
    this->channels.Save(save, kEffectChannelsChunk);
    return IOResult::Ok;
  }
  IOResult Load(ILoad& load) override {
    return load.ForEachChunk(
        [&](ChunkID) { return this->channels.Load(load, kEffectChannelsChunk); });
  }

 protected:
  using Owner::Owner;

  template <class T>
  T* CloneWithChannels(RemapDir& remap) const {
    T* clone = this->template CloneAs<T>(remap);
    clone->channels = this->channels;
    return clone;
  }
};

}  // namespace glintfx
