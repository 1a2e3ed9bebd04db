/*
 * Saves and loads a filter's settings as one opaque record. The filter states the record's size
 * through EvaluateConfigure and fills or reads it through SaveConfigure and LoadConfigure.
 */
#include "host/sdk/image_filter.h"

#include "host/sdk/interface.h"

namespace host {
namespace {

constexpr ChunkID kConfigureChunk = 1;

}  // namespace

IOResult ImageFilter::Save(ISave& save) {
  Bytes record(EvaluateConfigure());
  // A filter without settings writes no chunk, and Load then has nothing to restore.
  if (record.empty()) return IOResult::Ok;
  if (!SaveConfigure(record.data())) return IOResult::Error;
  save.BeginChunk(kConfigureChunk);
  save.Write(record.data(), record.size());
  save.EndChunk();
  return IOResult::Ok;
}

IOResult ImageFilter::Load(ILoad& load) {
  return load.ForEachChunk([&](ChunkID id) {
    if (id != kConfigureChunk) return IOResult::Ok;
    Bytes record(EvaluateConfigure());
    // The length is compared first, so a record of another size is refused before it is read.
    const bool loaded = load.CurChunkLength() == record.size() &&
                        load.Read(record.data(), record.size()) == IOResult::Ok &&
                        LoadConfigure(record.data());
    return loaded ? IOResult::Ok : IOResult::Error;
  });
}

Interface& ImageFilter::Max() const { return *GetCOREInterface(); }

}  // namespace host
