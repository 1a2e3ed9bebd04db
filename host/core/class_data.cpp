/*
 * Saves each class's own data in a chunk that begins with its two ids, by which loading finds the
 * class again.
 */
#include "host/core/class_data.h"

namespace host {
namespace {

constexpr ChunkID kClassChunk = 1;

}  // namespace

IOResult SaveClassData(Core& core, ISave& save) {
  for (ClassDesc* desc : core.Classes()) {
    if (!desc->NeedsToSave()) continue;
    save.BeginChunk(kClassChunk);
    save.WriteValues(desc->SuperClassID(), desc->ClassID());
    if (desc->Save(save) != IOResult::Ok) return IOResult::Error;
    save.EndChunk();
  }
  return IOResult::Ok;
}

IOResult LoadClassData(Core& core, ILoad& load) {
  return load.ForEachChunk([&](ChunkID) {
    SClass_ID superClass = 0;
    Class_ID id;
    if (load.ReadValues(superClass, id) != IOResult::Ok) return IOResult::Error;
    ClassDesc* desc = core.FindClass(superClass, id);
    // An unknown class counts as success, and ForEachChunk then closes the chunk past its unread
    // data.
    return desc ? desc->Load(load) : IOResult::Ok;
  });
}

}  // namespace host
