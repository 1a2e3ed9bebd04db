/*
 * Saves object trees and loads them again, comparing the files with chunks laid out by hand. A
 * file is a header chunk with the version and then a chunk for each object, children before the
 * objects that refer to them. Each object chunk holds an id and class, the object's own data, and
 * the count and ids of its references. Tests steer an object through its onSave and onLoad hooks,
 * and misused chunks or damaged files show up as message boxes.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "norvik/objfile/obj_load.h"
#include "norvik/objfile/obj_save.h"
#include "tests/norvik/library.h"
#include "tests/support/message_boxes.h"
#include "tests/support/paths.h"

namespace norvik {
namespace {

using testing::ElementsAre;
using Opened = IObjLoad::OpenResult;

const Bytes kHeader = Chunk(0xAECF, Chunk(0xAECF, 1, 0x10101010));

Bytes Object(int id, const Bytes& references, const Bytes& data = {}) {
  return Chunk(0xFFFE, Chunk(0xFFFD, id, 0x200, 0x7e57, 1), Chunk(0xFFFC, data),
               Chunk(0xFFFB, references));
}

class ObjectFile : public LibraryTest {
 protected:
  Ref<ReferenceTarget> Load(const Bytes& bytes) {
    test::WriteBytes(path, bytes);
    return IObjLoad().Load(path);
  }

  test::MessageBoxes boxes;
  test::TempDir dir;
  std::string path = dir / "file.emv";
};

TEST_F(ObjectFile, HoldsASharedChildOnceAndAnIdForNull) {
  const Ref<Owner> root = new Owner(new Owner);
  root->ReplaceReference(2, root->GetReference(0));
  root->onSave = [](ISave& save) { return save.WriteChunk(7, 42), IOResult::Ok; };
  ASSERT_EQ(IObjSave().Save(root.get(), path), IOResult::Ok);
  // The child comes first with id 0, null takes id 1 without an object chunk, and the root is last
  // with id 2. Its slots read 0, 1, 0, so the shared child is stored once.
  const Bytes expected =
      Lay(kHeader, Object(0, Lay(3, 1, 1, 1)), Object(2, Lay(3, 0, 1, 0), Chunk(7, 42)));
  EXPECT_EQ(test::ReadBytes(path), expected);

  const auto loaded = Load(expected);
  ASSERT_TRUE(loaded && loaded->GetReference(0));
  EXPECT_EQ(loaded->GetReference(1), nullptr);
  EXPECT_EQ(loaded->GetReference(2), loaded->GetReference(0));
  EXPECT_TRUE(boxes.Take().empty());
}

TEST_F(ObjectFile, OpensOnlyTheWantedVersion) {
  IObjLoad load;
  EXPECT_EQ(load.Open(path, 5), Opened::Error);
  // The saver is a temporary, gone at the end of this line, and leaves a file that has a header to
  // check.
  ASSERT_EQ(IObjSave().Open(path, 5), IOResult::Ok);
  std::uint32_t version = 0;
  EXPECT_EQ(load.Open(path, 6, &version), Opened::OtherVersion);
  EXPECT_EQ(version, 5u);
  EXPECT_EQ(load.Load(path), nullptr);
  EXPECT_EQ(load.Open(path, 5), Opened::Ok);

  // A header without a version value counts as version 0x10101010, while one whose inner chunk has
  // another ID is an error.
  test::WriteBytes(path, Chunk(0xAECF, Chunk(0xAECF, 1)));
  EXPECT_EQ(load.Open(path, 0x10101010), Opened::Ok);
  test::WriteBytes(path, Chunk(0xAECF, Chunk(0xAECE, 1, 5)));
  EXPECT_EQ(load.Open(path, 5), Opened::Error);
  EXPECT_TRUE(boxes.Take().empty());
}

TEST_F(ObjectFile, ThatCannotBeSavedLeavesTheOldOne) {
  const Ref<Owner> root = new Owner;
  EXPECT_EQ(IObjSave().Open(dir / "missing/file", 1), IOResult::Error);
  test::WriteBytes(path, {1, 2, 3});
  {
    // The braces end the saver here, so whatever its destruction does to the file shows in the
    // bytes compared at the end.
    IObjSave save;
    ASSERT_EQ(save.Open(path, 1), IOResult::Ok);
    EXPECT_EQ(save.Save(nullptr), IOResult::Error);
  }

  // As on a disk that is full.
  rlimit limit;
  getrlimit(RLIMIT_FSIZE, &limit);
  // Only the soft limit drops, so it can be raised again afterwards. Going past it raises SIGXFSZ,
  // which would end the process; with the signal ignored, the write fails instead.
  const rlimit tiny{16, limit.rlim_max};
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tiny);
  const IOResult result = IObjSave().Save(root.get(), path);
  setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, handler);
  EXPECT_EQ(result, IOResult::Error);

  root->onSave = [](ISave&) { return IOResult::Error; };
  EXPECT_EQ(IObjSave().Save(root.get(), path), IOResult::Error);
  EXPECT_EQ(test::ReadBytes(path), (Bytes{1, 2, 3}));
}

TEST_F(ObjectFile, ThatIsWrongIsRefusedAndLeavesNoObject) {
  // This good object goes in front of each case, so one may already have been made when the file
  // is refused. The count of live objects shows that it was freed.
  const Bytes leaf = Object(0, Lay(0));
  Bytes chain, diamonds;
  for (int id = 1; id < 200; ++id) chain = Lay(chain, Object(id, Lay(1, id - 1)));
  // Each object refers twice to the one before it, so 59 of them give 2^59 paths down to the leaf
  // from only 60 objects.
  for (int id = 1; id < 60; ++id) diamonds = Lay(diamonds, Object(id, Lay(2, id - 1, id - 1)));
  const std::pair<const char*, Bytes> cases[] = {
      {"shorter than its header", Lay(std::uint16_t{0xFFFE}, 5)},
      {"ends inside a chunk", Bytes(leaf.begin(), leaf.end() - 1)},
      {"longer than its parent", Chunk(0xFFFE, std::uint16_t{0xFFFD}, 99, 1, 0x200, 0x7e57, 1)},
      {"unknown class", Chunk(0xFFFE, Chunk(0xFFFD, 1, 0x200, 5, 5))},
      {"more references than slots", Object(1, Lay(4, 0, 0, 0, 0))},
      {"loop", Object(1, Lay(2, 0, 1))},
      {"id used twice", leaf},
      {"too deep", chain},
      {"too many ways", diamonds},
      {"not intact",
       Chunk(0xFFFE, Chunk(0xFFFD, 1, 0x200, kParameterBlockClassID),
             Chunk(0xFFFC, Chunk(0x2002, 1, 7, 0, 0, 0, 0.f, 1.f, 0, 0)), Chunk(0xFFFB, 1, 9))},
  };
  for (const auto& [what, bytes] : cases) {
    EXPECT_FALSE(Load(Lay(kHeader, leaf, bytes))) << what;
    EXPECT_THAT(boxes.Take(), ElementsAre("File Load: Load Faild !")) << what;
    EXPECT_EQ(Owner::alive, 0) << what;
  }
}

TEST_F(ObjectFile, ReportsAndMendsAnObjectsMisuseOfChunks) {
  const Ref<Owner> root = new Owner;
  // Ends a chunk that was not begun, puts data into chunk 1, tries to nest chunk 2 behind that
  // data and leaves chunk 1 open. The save still succeeds, and both faults of balance share one
  // message.
  root->onSave = [](ISave& save) {
    save.EndChunk();
    save.BeginChunk(1);
    save.WriteValues(5);
    save.WriteChunk(2);
    return IOResult::Ok;
  };
  ASSERT_EQ(IObjSave().Save(root.get(), path), IOResult::Ok);
  EXPECT_THAT(boxes.Take(), ElementsAre("Write File: You want to begin a subchunk in a datachunk!",
                                        "Write File: BeginChunk to EndChunk is NOT balanced!"));

  Owner::onLoad = [](ILoad& load) {
    int value = 0;
    // The callback runs after the object has loaded, so its message comes behind the two about
    // chunks.
    load.AfterLoad([](ILoad& after) { after.SetObsolete(); });
    load.OpenChunk();
    load.ReadValues(value);
    return load.OpenChunk();
  };
  EXPECT_TRUE(Ref(IObjLoad().Load(path)));
  EXPECT_THAT(boxes.Take(),
              ElementsAre("Load File: You want to open a subchunk in a datachunk!",
                          "Load File: OpenChunk to CloseChunk is NOT balanced!",
                          "File Load: Obsolete data format found : Please re-save file"));
}

TEST_F(ObjectFile, StoresTextInWideUnitsAndLetsAnObjectLookAhead) {
  IObjSave save;
  const Ref<Owner> root = new Owner;
  root->onSave = [&](ISave&) {
    for (const std::string& text : {std::string("a\xE4"), std::string(300, 'x')}) {
      save.BeginChunk(static_cast<ChunkID>(text.size()));
      save.WriteCString(text);
      save.EndChunk();
    }
    return IOResult::Ok;
  };
  ASSERT_EQ(save.Save(root.get(), path), IOResult::Ok);
  // Text is cut at 255 units, so 45 of the 300 are dropped. The byte 0xE4 is stored sign-extended
  // as 0xFFE4, and its low byte gives the character back.
  Bytes wide;
  for (int i = 0; i < 255; ++i) wide = Lay(wide, u'x');
  EXPECT_EQ(test::ReadBytes(path),
            Lay(kHeader, Object(0, Lay(3, 1, 1, 1),
                                Lay(Chunk(2, u'a', char16_t{0xFFE4}), Chunk(300, wide)))));

  IObjLoad load;
  std::string text;
  Owner::onLoad = [&](ILoad&) {
    // Looking ahead gives the ID of the chunk behind the open one, and 0 when none is open or none
    // follows.
    EXPECT_EQ(load.PeekNextChunkID(), 0);
    load.OpenChunk();
    EXPECT_EQ(load.PeekNextChunkID(), 300);
    double tooLong = 0;
    // Asks for eight bytes where the chunk has four. The failed read consumes nothing, so the
    // whole text can still be read next.
    EXPECT_EQ(load.Read(&tooLong, sizeof tooLong), IOResult::End);
    load.ReadCStringChunk(text);
    load.CloseChunk();
    load.OpenChunk();
    EXPECT_EQ(load.PeekNextChunkID(), 0);
    return load.CloseChunk();
  };
  ASSERT_EQ(load.Open(path, 0x10101010), Opened::Ok);
  ReferenceTarget* patched = nullptr;
  // Object 0 does not exist yet; the pointer is filled in during the load.
  load.RecordBackpatch(0, &patched);
  const Ref<ReferenceTarget> loaded = load.Load();
  EXPECT_EQ(text, "a\xE4");
  EXPECT_TRUE(patched && patched == loaded.get());
}

}  // namespace
}  // namespace norvik
