/*
 * Writes and reads nested chunks, each an id and a 32-bit length followed by its contents. AppSave
 * appends to one buffer and keeps a stack of chunk starts, while AppLoad moves a position through
 * its data and keeps a stack of open chunks that bounds what may be read. Steps that must wait for
 * the load to finish are queued until RunPostLoadCallbacks.
 */
#include "host/sdk/chunks.h"

#include <cstring>
#include <utility>

#include "host/sdk/assert.h"

namespace host {
namespace {

class FunctionCallback : public PostLoadCallback {
 public:
  explicit FunctionCallback(std::function<void(ILoad&)> step) : step_(std::move(step)) {}
  void proc(ILoad& load) override { step_(load); }

 private:
  std::function<void(ILoad&)> step_;
};

}  // namespace

void ChunkWriter::WriteTextChunk(ChunkID id, std::string_view text) {
  BeginChunk(id);
  Write(text.data(), text.size());
  EndChunk();
}

IOResult ChunkReader::ReadText(std::string& text) {
  text.resize(CurChunkRemaining());
  return Read(text.data(), text.size());
}

IOResult ChunkReader::ForEachChunk(const std::function<IOResult(ChunkID)>& read) {
  IOResult opened;
  while ((opened = OpenChunk()) == IOResult::Ok) {
    const IOResult result = read(CurChunkID());
    // Closes the chunk before judging the result, so that a failed read still leaves the stack
    // balanced.
    if (CloseChunk() != IOResult::Ok || result != IOResult::Ok) return IOResult::Error;
  }
  return opened == IOResult::End ? IOResult::Ok : IOResult::Error;
}

void ILoad::AfterLoad(std::function<void(ILoad&)> step) {
  RegisterPostLoadCallback(std::make_unique<FunctionCallback>(std::move(step)));
}

void AppSave::BeginChunk(ChunkID id) {
  starts_.push_back(data_.size());
  // The length is not known yet; EndChunk overwrites this zero.
  WriteValues(id, std::uint32_t{0});
}

void AppSave::EndChunk() {
  HOST_ASSERT(!starts_.empty());
  // The length includes the header, so five bytes of text give kChunkHeaderSize + 5.
  const auto length = static_cast<std::uint32_t>(data_.size() - starts_.back());
  std::memcpy(&data_[starts_.back() + sizeof(ChunkID)], &length, sizeof length);
  starts_.pop_back();
}

IOResult AppSave::Write(const void* data, std::size_t size) {
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  data_.insert(data_.end(), bytes, bytes + size);
  return IOResult::Ok;
}

IOResult AppLoad::OpenChunk() {
  const std::size_t start = position_, available = CurChunkRemaining();
  if (available == 0) return IOResult::End;
  ChunkID id = 0;
  std::uint32_t length = 0;
  if (ReadValues(id, length) != IOResult::Ok || length < kChunkHeaderSize || length > available) {
    // A failed open consumes nothing, not even the header.
    position_ = start;
    return IOResult::Error;
  }
  open_.push_back({id, position_, start + length});
  return IOResult::Ok;
}

IOResult AppLoad::CloseChunk() {
  if (open_.empty()) return IOResult::Error;
  // Jumps to the end however much was read, which is what lets a reader ignore contents it does
  // not know.
  position_ = open_.back().end;
  open_.pop_back();
  return IOResult::Ok;
}

IOResult AppLoad::Read(void* data, std::size_t size) {
  if (size > CurChunkRemaining()) return IOResult::End;
  // With nothing to read, the position may be at the end of the data, where there is no element to
  // index.
  if (size > 0) std::memcpy(data, &data_[position_], size);
  position_ += size;
  return IOResult::Ok;
}

void AppLoad::RegisterPostLoadCallback(std::unique_ptr<PostLoadCallback> callback) {
  if (callback) callbacks_.push_back(std::move(callback));
}

void AppLoad::RunPostLoadCallbacks() {
  while (!callbacks_.empty()) {
    // The list is taken out first, because a callback may register others; those run in the next
    // round.
    for (const auto& callback : std::exchange(callbacks_, {})) callback->proc(*this);
  }
}

}  // namespace host
