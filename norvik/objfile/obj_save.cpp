/*
 * Collects a reference graph in memory as nested chunks, then replaces the file at the path in one
 * step. Save walks the graph depth first and writes for each object its class and id, its own
 * data, and the ids of its references. The first failure sets failed_, which keeps Flush from the
 * disk until Open clears it. bodies_ runs in step with the open chunks, and floor_ keeps an object
 * from ending chunks that are not its own.
 */
#include "norvik/objfile/obj_save.h"

#include <filesystem>
#include <new>

#include "desktop/files.h"
#include "desktop/message_box.h"

namespace norvik {
namespace {

using namespace objfile;

constexpr std::uint32_t kHeaderMark = 1;

void Complain(std::string_view text) {
  desktop::MessageBox(desktop::kNoWindow, text, "Write File", desktop::BoxIcon::Error);
}

// Whether it may be written is only known when it is.
bool CouldBeAFile(std::string_view path) {
  const std::string native = desktop::NativePath(path);
  std::error_code error;
  // With an empty folder name, the added dot stands for the current directory. Errors count as no
  // directory instead of throwing.
  return !native.empty() && !std::filesystem::is_directory(native, error) &&
         std::filesystem::is_directory(desktop::FolderOf(native) + ".", error);
}

}  // namespace

IOResult IObjSave::Open(std::string_view path, std::uint32_t version) {
  Close();
  if (!CouldBeAFile(path)) return IOResult::Error;
  // Set before the header is written, because BeginChunk and Write do nothing while the path is
  // empty.
  path_ = path;
  ids_.clear();
  flushed_ = 0;
  failed_ = false;
  BeginChunk(kHeaderChunk);
  WriteChunk(kHeaderChunk, kHeaderMark, version);
  EndChunk();
  return IOResult::Ok;
}

IOResult IObjSave::Save(ReferenceTarget* root, std::string_view path) {
  try {
    if (!IsOpen() && (!root || Open(path, kDefaultVersion) != IOResult::Ok)) return IOResult::Error;
    std::unordered_set<ReferenceTarget*> written;
    WriteGraph(root, written);
    // With a file already open, a null root counts as a failure, so nothing more reaches the disk.
    failed_ |= !root;
  } catch (const std::bad_alloc&) {
    failed_ = true;
  }
  return Flush();
}

IOResult IObjSave::Close() {
  if (!IsOpen()) return IOResult::Ok;
  if (!failed_) EndOpenChunks();
  const IOResult result = Flush();
  path_.clear();
  out_ = {};
  bodies_.clear();
  floor_ = 0;
  return result;
}

IOResult IObjSave::Flush() {
  // The buffer only grows while a file is open, so an equal size means that nothing is new. Close
  // after a successful Save thus writes nothing again.
  if (!failed_ && flushed_ != out_.Data().size()) {
    failed_ = !desktop::ReplaceFile(path_, out_.Data());
    flushed_ = out_.Data().size();
  }
  return failed_ ? IOResult::Error : IOResult::Ok;
}

// Each object once, and after all that it refers to.
void IObjSave::WriteGraph(ReferenceTarget* object, std::unordered_set<ReferenceTarget*>& written) {
  // An object is marked before its references are followed, which also ends loops. If A refers to
  // B and C, and both to D, the order is D, B, C, A.
  if (!object || !written.insert(object).second) return;
  for (int i = 0; i < object->NumRefs(); ++i) WriteGraph(object->GetReference(i), written);
  WriteObject(*object);
}

void IObjSave::WriteObject(ReferenceTarget& object) {
  BeginChunk(kObjectChunk);
  WriteChunk(kClassChunk, GetRefID(&object), object.SuperClassID(), object.ClassID());

  BeginChunk(kDataChunk);
  floor_ = CurChunkDepth();
  failed_ |= object.Save(*this) != IOResult::Ok;
  EndOpenChunks();
  // Must be lowered first, or EndChunk would refuse to end the data chunk.
  floor_ = 0;
  EndChunk();

  BeginChunk(kReferencesChunk);
  WriteValues(object.NumRefs());
  // Null references are written too, so that each id keeps the position of its slot.
  for (int i = 0; i < object.NumRefs(); ++i) WriteValues(GetRefID(object.GetReference(i)));
  EndChunk();
  EndChunk();
}

void IObjSave::EndOpenChunks() {
  if (CurChunkDepth() > floor_) Complain("BeginChunk to EndChunk is NOT balanced!");
  while (CurChunkDepth() > floor_) EndChunk();
}

RefID IObjSave::GetRefID(const void* object) {
  // The size is taken before the insertion, so new pointers get 0, 1, 2 and so on, and a known one
  // keeps its number.
  return ids_.try_emplace(object, static_cast<RefID>(ids_.size())).first->second;
}

void IObjSave::BeginChunk(ChunkID id) {
  if (!IsOpen()) return;
  if (!bodies_.empty() && !Claim(bodies_.back(), Body::Chunks)) {
    Complain("You want to begin a subchunk in a datachunk!");
  }
  bodies_.push_back(Body::Untouched);
  out_.BeginChunk(id);
}

void IObjSave::EndChunk() {
  if (CurChunkDepth() <= floor_) return;
  out_.EndChunk();
  bodies_.pop_back();
}

IOResult IObjSave::Write(const void* data, std::size_t size) {
  if (!IsOpen()) return IOResult::Error;
  if (!bodies_.empty() && !Claim(bodies_.back(), Body::Data)) {
    Complain("You want to write datas in a subchunk!");
  }
  return out_.Write(data, size);
}

IOResult IObjSave::WriteWString(std::u16string_view text) {
  // Stops at the first terminator or after 255 units, whichever comes first.
  text = text.substr(0, std::min(text.find(u'\0'), kMaxStringUnits));
  return Write(text.data(), text.size() * sizeof(char16_t));
}

IOResult IObjSave::WriteWString(std::string_view text) {
  std::u16string units;
  // The sign is extended, so byte 0xE9 becomes 0xFFE9. The loader keeps the low byte and gets 0xE9
  // back.
  for (const char byte : text) units += static_cast<char16_t>(static_cast<signed char>(byte));
  return WriteWString(units);
}

}  // namespace norvik
