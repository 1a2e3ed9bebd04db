// Reads the reference graph of an object file. A damaged file is refused whole.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/sdk/interface.h"
#include "norvik/objfile/format.h"

namespace norvik {

class NORVIK_API IObjLoad final : public ILoad {
 public:
  enum class OpenResult { Ok = 0, Error = 2, OtherVersion = 3 };

  IObjLoad() = default;
  IObjLoad(const IObjLoad&) = delete;
  IObjLoad& operator=(const IObjLoad&) = delete;
  ~IObjLoad() override { Close(); }

  OpenResult Open(std::string_view path, std::uint32_t wantedVersion,
                  std::uint32_t* version = nullptr);
  // The root, which nothing holds yet. Null for a file that cannot be opened and, after a message,
  // for one that is damaged. The path is used only when no file is open.
  ReferenceTarget* Load(std::string_view path = {});
  void Close();

  // Null for an id whose object has not been made, or is gone.
  ReferenceTarget* GetAddr(objfile::RefID id) const;
  // Fills the pointer as soon as that object has been made.
  void RecordBackpatch(objfile::RefID id, ReferenceTarget** pointer);
  std::string GetDir(Directory which) const { return GetCOREInterface()->GetDir(which); }

  IOResult OpenChunk() override;
  IOResult CloseChunk() override;
  ChunkID CurChunkID() const override { return in_.CurChunkID(); }
  std::size_t CurChunkLength() const override { return open_.empty() ? 0 : in_.CurChunkLength(); }
  std::size_t CurChunkRemaining() const override { return in_.CurChunkRemaining(); }
  int CurChunkDepth() const override { return in_.CurChunkDepth(); }
  // The id of the chunk after the current one; 0 when there is none, and outside an object's own.
  ChunkID PeekNextChunkID() const;
  IOResult Read(void* data, std::size_t size) override;

  // All four read 16-bit units to the chunk's end, at most 255. A narrow text gets their low bytes.
  IOResult ReadWStringChunk(std::u16string& text);
  IOResult ReadWStringChunk(std::string& text);
  IOResult ReadCStringChunk(std::u16string& text) { return ReadWStringChunk(text); }
  IOResult ReadCStringChunk(std::string& text) { return ReadWStringChunk(text); }

  void RegisterPostLoadCallback(std::unique_ptr<PostLoadCallback> callback) override;
  void SetObsolete() override { obsolete_ = true; }

 private:
  struct OpenedChunk {
    std::size_t end;  // In the file.
    objfile::Body body = objfile::Body::Untouched;
  };
  struct Loaded {
    Weak<ReferenceTarget> object;
    // Of the graph below it, where a shared object counts once for each way to it.
    int depth = 1, size = 1;
  };
  using Objects = std::vector<Ref<ReferenceTarget>>;

  bool IsOpen() const { return !bytes_.empty(); }
  bool Enter(ChunkID id) { return OpenChunk() == IOResult::Ok && CurChunkID() == id; }
  bool Leave() { return CloseChunk() == IOResult::Ok; }
  bool ReadHeader(std::uint32_t& version);
  bool ReadGraph(Objects& objects);
  bool ReadObject(Objects& objects);
  bool ReadData(ReferenceTarget& object);
  bool ReadReferences(Loaded& loaded);
  void CloseOpenChunks();
  void Unwind();

  Bytes bytes_;
  AppLoad in_{{}};
  std::vector<OpenedChunk> open_;
  int floor_ = 0;  // So many of the open chunks are not the loading object's to close.
  std::unordered_map<objfile::RefID, Loaded> loaded_;
  std::unordered_multimap<objfile::RefID, ReferenceTarget**> backpatches_;
  std::vector<std::unique_ptr<PostLoadCallback>> callbacks_;
  bool obsolete_ = false;
};

}  // namespace norvik
