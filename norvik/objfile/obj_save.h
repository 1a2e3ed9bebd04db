// Writes a reference graph to a file of its own. Objects save themselves as they do in a scene
// file. The file is put together in memory, so a failure leaves what was at the path as it was.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "host/sdk/reference.h"
#include "norvik/objfile/format.h"

namespace norvik {

class NORVIK_API IObjSave final : public ISave {
 public:
  IObjSave() = default;
  IObjSave(const IObjSave&) = delete;
  IObjSave& operator=(const IObjSave&) = delete;
  ~IObjSave() override { Close(); }

  IOResult Open(std::string_view path, std::uint32_t version);
  // Ok means that the file is on the disk. The path is used only when no file is open.
  IOResult Save(ReferenceTarget* root, std::string_view path = {});
  // Puts on the disk what is not there yet, unless anything has failed since Open.
  IOResult Close();

  // Null has an id too, which no object in the file carries.
  objfile::RefID GetRefID(const void* object);

  void BeginChunk(ChunkID id) override;
  void EndChunk() override;
  int CurChunkDepth() const override { return out_.CurChunkDepth(); }
  IOResult Write(const void* data, std::size_t size) override;

  // All four write 16-bit units, at most 255 and without a terminator.
  IOResult WriteWString(std::u16string_view text);
  IOResult WriteWString(std::string_view text);
  IOResult WriteCString(std::u16string_view text) { return WriteWString(text); }
  IOResult WriteCString(std::string_view text) { return WriteWString(text); }

 private:
  bool IsOpen() const { return !path_.empty(); }
  void WriteGraph(ReferenceTarget* object, std::unordered_set<ReferenceTarget*>& written);
  void WriteObject(ReferenceTarget& object);
  void EndOpenChunks();
  IOResult Flush();

  std::string path_;
  AppSave out_;
  std::vector<objfile::Body> bodies_;  // Of the open chunks.
  int floor_ = 0;                      // So many of them are not the saving object's to end.
  std::unordered_map<const void*, objfile::RefID> ids_;
  std::size_t flushed_ = 0;
  bool failed_ = false;
};

}  // namespace norvik
