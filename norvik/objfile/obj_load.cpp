/*
 * Rebuilds a reference graph from an object file that is read whole into memory. Open checks the
 * header; Load then reads the objects one after another, each with its class, its own data and the
 * ids of its references. References are resolved against objects already read, so the file must
 * list an object after those it refers to, and the last one is the root. While an object reads its
 * own data, floor_ stops it from closing the loader's chunks. open_ runs in step with the chunk
 * reader and records where each chunk ends and what it holds.
 */
#include "norvik/objfile/obj_load.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "desktop/files.h"
#include "desktop/message_box.h"
#include "host/sdk/control.h"
#include "host/sdk/undo.h"

namespace norvik {
namespace {

using namespace objfile;

// Messages, clones and deletion recurse through a graph along every way, so a small file could
// otherwise exhaust the stack or take for ever.
constexpr int kMaxGraphDepth = 100;
constexpr int kMaxGraphSize = 10000;

// The object chunk, its data chunk, and the first that the object opens itself.
constexpr int kOwnChunkDepth = 3;

void Complain(std::string_view text) {
  desktop::MessageBox(desktop::kNoWindow, text, "Load File", desktop::BoxIcon::Error);
}

}  // namespace

IObjLoad::OpenResult IObjLoad::Open(std::string_view path, std::uint32_t wantedVersion,
                                    std::uint32_t* version) {
  Close();
  loaded_.clear();
  backpatches_.clear();
  callbacks_.clear();
  obsolete_ = false;
  // A file that cannot be read leaves the bytes empty. OpenChunk then fails, and with it the
  // header.
  if (desktop::FileContents file = desktop::ReadFile(path)) bytes_ = std::move(file.bytes);
  in_ = AppLoad(bytes_);

  std::uint32_t stored = kDefaultVersion;
  const bool read = ReadHeader(stored);
  // The caller learns the stored version even when it is not the wanted one, but gets nothing from
  // an unreadable header.
  if (read && version) *version = stored;
  if (read && stored == wantedVersion) return OpenResult::Ok;
  // Comes before Close, which would otherwise report the chunks of a half-read header as
  // unbalanced.
  Unwind();
  Close();
  return read ? OpenResult::OtherVersion : OpenResult::Error;
}

// The oldest files end their header before the version.
bool IObjLoad::ReadHeader(std::uint32_t& version) {
  std::uint32_t mark = 0;
  // The header is a chunk within a chunk of the same id. The mark is read past without a check.
  return Enter(kHeaderChunk) && Enter(kHeaderChunk) && ReadValues(mark) == IOResult::Ok &&
         (CurChunkRemaining() == 0 || ReadValues(version) == IOResult::Ok) && Leave() && Leave();
}

void IObjLoad::Close() {
  CloseOpenChunks();
  bytes_ = {};
  in_ = AppLoad(bytes_);
}

ReferenceTarget* IObjLoad::Load(std::string_view path) {
  Ref<ReferenceTarget> root;
  try {
    if (!IsOpen() && Open(path, kDefaultVersion) != OpenResult::Ok) return nullptr;
    const AnimateMode notAnimating(false);
    const SuspendHold suspended;
    // Declared last and so released first, while undo is still suspended. After a failure this
    // lets go of all that was read.
    Objects objects;
    if (ReadGraph(objects)) root = objects.back();
  } catch (const std::bad_alloc&) {
    root = {};
  }
  Unwind();
  // The waiting pointers may lie in objects that are gone by now, so a later load must not fill
  // them.
  backpatches_.clear();
  callbacks_.clear();

  if (!root) {
    desktop::MessageBox(desktop::kNoWindow, "Load Faild !", "File Load", desktop::BoxIcon::Error);
  } else if (obsolete_) {
    desktop::MessageBox(desktop::kNoWindow, "Obsolete data format found : Please re-save file",
                        "File Load");
  }
  return root.release();
}

bool IObjLoad::ReadGraph(Objects& objects) {
  do {
    if (!ReadObject(objects)) return false;
  } while (CurChunkRemaining() > 0);
  while (!callbacks_.empty()) {
    // The list is taken out before it is run, so a callback may register another without
    // disturbing this loop. The outer loop then runs the new ones.
    for (const auto& callback : std::exchange(callbacks_, {})) callback->proc(*this);
  }
  // Checked after the callbacks, because they may replace references, as the parameter block
  // conversion does.
  return std::ranges::all_of(objects,
                             [](const auto& object) { return !object || object->IsIntact(); });
}

bool IObjLoad::ReadObject(Objects& objects) {
  RefID id = 0;
  SClass_ID superClass = 0;
  Class_ID classID;
  if (!Enter(kObjectChunk) || !Enter(kClassChunk) ||
      ReadValues(id, superClass, classID) != IOResult::Ok || !Leave() || loaded_.contains(id)) {
    return false;
  }
  const Ref<ReferenceTarget> object = GetCOREInterface()->CreateInstance(superClass, classID);
  if (!object) return false;
  objects.push_back(object);
  // Entered before the object reads its data, so that GetAddr finds it from its own Load. Pointers
  // recorded earlier for this id are filled next.
  Loaded& loaded = loaded_[id] = {object.get()};
  while (const auto patch = backpatches_.extract(id)) *patch.mapped() = object.get();

  return Enter(kDataChunk) && ReadData(*object) && Leave() && Enter(kReferencesChunk) &&
         ReadReferences(loaded) && Leave() && Leave();
}

bool IObjLoad::ReadData(ReferenceTarget& object) {
  // The object chunk and the data chunk are open here, so the floor is 2: the object can close its
  // own chunks from depth 3 down, but not these. After a failure, Unwind resets the floor.
  floor_ = CurChunkDepth();
  if (object.Load(*this) != IOResult::Ok) return false;
  CloseOpenChunks();
  floor_ = 0;
  return true;
}

bool IObjLoad::ReadReferences(Loaded& loaded) {
  std::int32_t count = 0;
  // Fewer references than the object has slots are accepted, and the other slots stay as they are.
  // A negative count or too many refuse the file.
  if (ReadValues(count) != IOResult::Ok || count < 0 || count > loaded.object->NumRefs()) {
    return false;
  }
  for (int i = 0; i < count; ++i) {
    RefID id = 0;
    if (ReadValues(id) != IOResult::Ok) return false;
    const auto target = loaded_.find(id);
    // A null reference is stored as an id that no object carries, so an unknown id leaves the slot
    // alone.
    if (target == loaded_.end()) continue;
    loaded.depth = std::max(loaded.depth, target->second.depth + 1);
    // Shared objects count once for each way. If each object refers twice to the one before, sizes
    // run 1, 3, 7 and so on; the 13th has 8191 and the 14th, with 16383, is refused. Checking
    // after each addition also keeps the sum from overflowing.
    loaded.size += target->second.size;
    // The reference fails when it would close a loop, or is of the wrong kind for its slot.
    if (loaded.depth > kMaxGraphDepth || loaded.size > kMaxGraphSize ||
        loaded.object->ReplaceReference(i, target->second.object.get()) == RefResult::Fail) {
      return false;
    }
  }
  return true;
}

void IObjLoad::CloseOpenChunks() {
  if (CurChunkDepth() > floor_) Complain("OpenChunk to CloseChunk is NOT balanced!");
  while (CurChunkDepth() > floor_) CloseChunk();
}

// After a failure, which is reported as such and not as a lack of balance.
void IObjLoad::Unwind() {
  floor_ = 0;
  while (CurChunkDepth() > 0) CloseChunk();
}

ReferenceTarget* IObjLoad::GetAddr(RefID id) const {
  const auto found = loaded_.find(id);
  return found == loaded_.end() ? nullptr : found->second.object.get();
}

void IObjLoad::RecordBackpatch(RefID id, ReferenceTarget** pointer) {
  if (ReferenceTarget* known = GetAddr(id)) {
    *pointer = known;
  } else {
    backpatches_.emplace(id, pointer);
  }
}

void IObjLoad::RegisterPostLoadCallback(std::unique_ptr<PostLoadCallback> callback) {
  if (callback) callbacks_.push_back(std::move(callback));
}

IOResult IObjLoad::OpenChunk() {
  if (!IsOpen()) return IOResult::Error;
  if (CurChunkRemaining() == 0) return IOResult::End;
  if (!open_.empty() && !Claim(open_.back().body, Body::Chunks)) {
    Complain("You want to open a subchunk in a datachunk!");
  }
  // Where the surrounding chunk ends, less what is left of it, is the position in the file: an end
  // of 200 with 50 left gives 150. It must be taken before in_ moves on.
  const std::size_t start =
      (open_.empty() ? bytes_.size() : open_.back().end) - CurChunkRemaining();
  const IOResult result = in_.OpenChunk();
  if (result == IOResult::Ok) open_.push_back({start + kChunkHeaderSize + in_.CurChunkLength()});
  return result;
}

IOResult IObjLoad::CloseChunk() {
  if (CurChunkDepth() <= floor_) return IOResult::Error;
  // Shortened first, because the depth comes from in_ and changes when that closes its chunk.
  open_.resize(CurChunkDepth() - 1);
  return in_.CloseChunk();
}

ChunkID IObjLoad::PeekNextChunkID() const {
  ChunkID id = 0;
  // The next chunk begins where the current one ends, and its id must fit within the parent. If
  // both end at the same place, the result is 0.
  if (CurChunkDepth() >= kOwnChunkDepth && open_.back().end + sizeof id <= open_.end()[-2].end) {
    std::memcpy(&id, &bytes_[open_.back().end], sizeof id);
  }
  return id;
}

IOResult IObjLoad::Read(void* data, std::size_t size) {
  if (!IsOpen()) return IOResult::Error;
  if (!open_.empty() && !Claim(open_.back().body, Body::Data)) {
    Complain("You want to read datas from a subchunk!");
  }
  return in_.Read(data, size);
}

IOResult IObjLoad::ReadWStringChunk(std::u16string& text) {
  // An odd byte at the end is left out: 7 bytes give 3 units. A chunk of 600 bytes gives 255
  // units, and the rest stays unread.
  text.resize(std::min(CurChunkRemaining() / sizeof(char16_t), kMaxStringUnits));
  const IOResult result = Read(text.data(), text.size() * sizeof(char16_t));
  // Cuts at the first terminator. Without one, find returns npos and the length stays.
  text.resize(std::min(text.find(u'\0'), text.size()));
  return result;
}

IOResult IObjLoad::ReadWStringChunk(std::string& text) {
  std::u16string units;
  const IOResult result = ReadWStringChunk(units);
  text.assign(units.begin(), units.end());
  return result;
}

}  // namespace norvik
