// Saving and loading in chunks. A chunk is a 16-bit id, a 32-bit length that counts the six header
// bytes, and a body of either data or further chunks. Everything stored is little-endian.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace host {

static_assert(std::endian::native == std::endian::little,
              "values are stored as they lie in memory");

enum class IOResult { Ok = 0, End = 1, Error = 2 };

using ChunkID = std::uint16_t;
using Bytes = std::vector<std::uint8_t>;

inline constexpr std::size_t kChunkHeaderSize = 6;

// A bool has no fixed width and not every byte is one: store a std::int32_t.
template <class T>
concept Storable =
    std::is_trivially_copyable_v<T> && !std::is_pointer_v<T> && !std::is_same_v<T, bool>;

// A writer remembers its first failure and reports it when the file is finished, so an object's
// Save need not test each call.
class ChunkWriter {
 public:
  virtual ~ChunkWriter() = default;

  virtual void BeginChunk(ChunkID id) = 0;
  virtual void EndChunk() = 0;
  virtual int CurChunkDepth() const = 0;
  virtual IOResult Write(const void* data, std::size_t size) = 0;

  template <Storable... T>
  void WriteValues(const T&... values) {
    (Write(&values, sizeof values), ...);
  }
  template <Storable... T>
  void WriteChunk(ChunkID id, const T&... values) {
    BeginChunk(id);
    WriteValues(values...);
    EndChunk();
  }
  // A chunk that holds just these bytes of text.
  void WriteTextChunk(ChunkID id, std::string_view text);
};

class ChunkReader {
 public:
  virtual ~ChunkReader() = default;

  // End when the current chunk has no further one; Error for a header that cannot be right.
  virtual IOResult OpenChunk() = 0;
  virtual IOResult CloseChunk() = 0;
  virtual ChunkID CurChunkID() const = 0;
  // The body's size, and how much of it is still unread. Hold every stored count against the
  // latter.
  virtual std::size_t CurChunkLength() const = 0;
  virtual std::size_t CurChunkRemaining() const = 0;
  virtual int CurChunkDepth() const = 0;
  // Reads nothing and answers End when the chunk holds fewer bytes.
  virtual IOResult Read(void* data, std::size_t size) = 0;

  // Ok, or Error when any of the values is missing.
  template <Storable... T>
  IOResult ReadValues(T&... values) {
    return ((Read(&values, sizeof values) == IOResult::Ok) && ...) ? IOResult::Ok : IOResult::Error;
  }
  // The rest of the current chunk as text.
  IOResult ReadText(std::string& text);
  // Opens, hands over and closes each remaining chunk. Error as soon as one is not Ok.
  IOResult ForEachChunk(const std::function<IOResult(ChunkID)>& read);
};

// What an object's Save writes to. Its references are saved for it.
class ISave : public ChunkWriter {};

class ILoad;

// Runs once when every object of the file is loaded and has its references. Callbacks run in the
// order of their registration, so those of an object's references come before its own.
class PostLoadCallback {
 public:
  virtual ~PostLoadCallback() = default;
  virtual void proc(ILoad& load) = 0;
};

// What an object's Load reads from. Its references are restored after Load has returned.
class ILoad : public ChunkReader {
 public:
  // The loader owns the callback, and drops it unrun when the load fails.
  virtual void RegisterPostLoadCallback(std::unique_ptr<PostLoadCallback> callback) = 0;
  // The file is in an older form and should be saved again.
  virtual void SetObsolete() = 0;

  void AfterLoad(std::function<void(ILoad&)> step);
};

// Chunks in memory.
class AppSave : public ISave {
 public:
  void BeginChunk(ChunkID id) override;
  void EndChunk() override;
  int CurChunkDepth() const override { return static_cast<int>(starts_.size()); }
  IOResult Write(const void* data, std::size_t size) override;

  const Bytes& Data() const { return data_; }

 private:
  Bytes data_;
  std::vector<std::size_t> starts_;
};

// Reads chunks from borrowed memory. Outside any chunk the whole memory counts as the body.
class AppLoad : public ILoad {
 public:
  explicit AppLoad(std::span<const std::uint8_t> data) : data_(data) {}

  IOResult OpenChunk() override;
  IOResult CloseChunk() override;
  ChunkID CurChunkID() const override { return Current().id; }
  std::size_t CurChunkLength() const override { return Current().end - Current().body; }
  std::size_t CurChunkRemaining() const override { return Current().end - position_; }
  int CurChunkDepth() const override { return static_cast<int>(open_.size()); }
  IOResult Read(void* data, std::size_t size) override;

  void RegisterPostLoadCallback(std::unique_ptr<PostLoadCallback> callback) override;
  void SetObsolete() override { obsolete_ = true; }

  // Runs and drops the callbacks, also those that they register.
  void RunPostLoadCallbacks();
  bool IsObsolete() const { return obsolete_; }

 private:
  struct Chunk {
    ChunkID id;
    std::size_t body, end;
  };
  Chunk Current() const { return open_.empty() ? Chunk{0, 0, data_.size()} : open_.back(); }

  std::span<const std::uint8_t> data_;
  std::size_t position_ = 0;
  std::vector<Chunk> open_;
  std::vector<std::unique_ptr<PostLoadCallback>> callbacks_;
  bool obsolete_ = false;
};

}  // namespace host
