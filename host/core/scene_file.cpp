// The layout is given in docs/file-formats.md.
#include "host/core/scene_file.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>
#include <unordered_map>

#include "host/core/class_data.h"

namespace host {
namespace {

constexpr std::array<std::uint8_t, 8> kMagic = {0x89, 'B', 'A', 'C', 'K', 'L', 'O', 'T'};
constexpr std::uint32_t kFormatVersion = 1;
// The checksum lies at 8 + 4 = 12 and the body at 12 + 4 = 16, so the checksum covers neither the
// magic, the version nor itself.
constexpr std::size_t kChecksumOffset = kMagic.size() + sizeof kFormatVersion;
constexpr std::size_t kBodyOffset = kChecksumOffset + sizeof(std::uint32_t);

constexpr ChunkID kObjectChunk = 1;
constexpr ChunkID kHierarchyChunk = 2;
constexpr ChunkID kClassDataChunk = 3;

// Objects are numbered in the order of their chunks.
using ObjectNumber = std::int32_t;
// Stands for an empty slot in an object's chunk, and for the root as a parent in the hierarchy
// chunk.
constexpr ObjectNumber kNoObject = -1;

// Saving, cloning, notifying and freeing all recurse along a chain of references.
constexpr int kMaxReferenceDepth = 200;

// FNV-1a.
std::uint32_t Checksum(std::span<const std::uint8_t> bytes) {
  // The product wraps modulo 2^32, as unsigned arithmetic does; no bytes at all give the start
  // value.
  std::uint32_t hash = 2166136261u;
  for (const std::uint8_t byte : bytes) hash = (hash ^ byte) * 16777619u;
  return hash;
}

// Writes objects depth first, so that a number always points back in the file. For a node that
// refers only to A, which refers to nothing, A becomes 0 and the node 1.
class SceneWriter {
 public:
  Bytes Write(Core& core) {
    // The zero keeps the place of the checksum, which SealSceneFile fills in once the body is
    // complete.
    out_.WriteValues(kMagic, kFormatVersion, std::uint32_t{0});
    const std::vector<Node*> nodes = core.GetScene().Root().Descendants();
    for (Node* node : nodes) WriteObject(node);
    // The scene comes last: whatever objects add to it while they are made is then replaced.
    WriteObject(&core.GetScene());

    out_.BeginChunk(kHierarchyChunk);
    for (Node* node : nodes) {
      // A parent that was not written has no number; PlaceNode takes the resulting kNoObject for
      // the root.
      const auto parent = numbers_.find(node->Parent());
      out_.WriteValues(numbers_[node], parent == numbers_.end() ? kNoObject : parent->second);
    }
    out_.EndChunk();

    out_.BeginChunk(kClassDataChunk);
    if (SaveClassData(core, out_) != IOResult::Ok)
      throw Error("a plug-in cannot save its settings");
    out_.EndChunk();
    return out_.Data();
  }

 private:
  // After everything that it refers to, and once.
  ObjectNumber WriteObject(ReferenceTarget* object) {
    if (!object) return kNoObject;
    if (const auto known = numbers_.find(object); known != numbers_.end()) return known->second;
    // The slots are gathered before the chunk is opened, because each object referred to writes a
    // chunk of its own, and these must not nest.
    std::vector<ObjectNumber> slots;
    for (int i = 0; i < object->NumRefs(); ++i)
      slots.push_back(WriteObject(object->GetReference(i)));

    out_.BeginChunk(kObjectChunk);
    out_.WriteValues(object->SuperClassID(), object->ClassID(),
                     static_cast<std::uint32_t>(slots.size()));
    out_.Write(slots.data(), slots.size() * sizeof(ObjectNumber));
    // A depth other than 1 means that the object's Save left a chunk of its own open or closed
    // this one; what follows would then land at the wrong level.
    if (object->Save(out_) != IOResult::Ok || out_.CurChunkDepth() != 1) {
      throw Error("cannot save a " + object->GetClassName());
    }
    out_.EndChunk();
    // Taken only after the recursion, when the map holds exactly the objects whose chunks came
    // earlier, so its size is this chunk's position.
    const auto number = static_cast<ObjectNumber>(numbers_.size());
    return numbers_[object] = number;
  }

  AppSave out_;
  std::unordered_map<const ReferenceTarget*, ObjectNumber> numbers_;
};

// Rebuilds the objects in file order, then places the nodes, then loads the class data. Any
// mismatch throws, which ends the whole load.
class SceneReader {
 public:
  SceneReader(Core& core, std::span<const std::uint8_t> body) : core_(core), in_(body) {}

  void Read() {
    Require(in_.OpenChunk());
    while (in_.CurChunkID() == kObjectChunk) {
      ReadObject();
      NextChunk();
    }
    // The object chunks must have included the scene, or its settings and references would never
    // have been read.
    Require(in_.CurChunkID() == kHierarchyChunk && sceneRead_);
    while (in_.CurChunkRemaining() > 0) PlaceNode();
    NextChunk();
    Require(in_.CurChunkID() == kClassDataChunk);
    Require(LoadClassData(core_, in_));

    // The callbacks run before the check below, which therefore judges the objects in their final
    // state.
    in_.RunPostLoadCallbacks();
    for (const auto& object : objects_) {
      if (object && !object->IsIntact()) throw Damaged(*object);
    }
  }

 private:
  static void Require(bool holds) {
    if (!holds) throw Error("the scene file is damaged");
  }
  static void Require(IOResult result) { Require(result == IOResult::Ok); }
  static Error Damaged(const ReferenceTarget& object) {
    return Error("the scene file holds a damaged " + object.GetClassName());
  }

  void NextChunk() {
    // A loader that left a nested chunk open is caught here; otherwise CloseChunk would close that
    // one, and the reader would go on inside the object.
    Require(in_.CurChunkDepth() == 1);
    Require(in_.CloseChunk());
    Require(in_.OpenChunk());
  }

  // Only earlier objects can be named, so references close no loop.
  ReferenceTarget* ReadEarlierObject() {
    ObjectNumber number = 0;
    Require(in_.ReadValues(number));
    // After three objects, -1 and 0 to 2 are accepted, and 3, the object now being read, is
    // refused.
    Require(number >= kNoObject && number < std::ssize(objects_));
    return number == kNoObject ? nullptr : objects_[number].get();
  }

  ReferenceTarget* Create(SClass_ID superClass, Class_ID id) {
    // The scene must be the last object, so nothing may be made after it, not even a second scene.
    Require(!sceneRead_);
    if (superClass == kRefTargetSuperClass && id == kSceneClassID) {
      sceneRead_ = true;
      // The scene is not made anew: the file's data goes into the one that the core now holds.
      return &core_.GetScene();
    }
    if (ClassDesc* desc = core_.FindClass(superClass, id)) return desc->Create(true);
    char text[80];
    std::snprintf(text, sizeof text, "no plug-in has the class 0x%x 0x%08x,0x%08x", superClass,
                  id.a, id.b);
    throw Error(text);
  }

  void ReadObject() {
    SClass_ID superClass = 0;
    Class_ID id;
    std::uint32_t slotCount = 0;
    Require(in_.ReadValues(superClass, id, slotCount));
    std::vector<ReferenceTarget*> slots;
    int depth = 0;
    // The list grows only as numbers are really read. Setting memory aside for slotCount would let
    // a short file ask for billions of slots.
    while (slots.size() < slotCount) {
      slots.push_back(ReadEarlierObject());
      // The depth is that of the longest chain below: no references give 0, and targets of depths
      // 0 and 2 give 3.
      if (slots.back()) depth = std::max(depth, depths_[slots.back()] + 1);
    }
    if (depth > kMaxReferenceDepth) {
      throw Error("the scene file nests objects more than " + std::to_string(kMaxReferenceDepth) +
                  " deep");
    }

    // Held from here on, so that an exception before the object joins objects_ still lets go of
    // it.
    const Ref<ReferenceTarget> object = Create(superClass, id);
    Require(object.get() != nullptr);
    // NumRefs is asked after Load, since a list such as ReferenceList gets its slots only there. A
    // file may name fewer slots than the object has, but not more.
    if (object->Load(in_) != IOResult::Ok || std::ssize(slots) > object->NumRefs()) {
      throw Damaged(*object);
    }
    // An empty slot, or a target that the object refuses, leaves what the object made itself.
    for (int i = 0; i < std::ssize(slots); ++i) {
      if (slots[i]) object->ReplaceReference(i, slots[i]);
    }
    objects_.push_back(object);
    depths_[object.get()] = depth;
  }

  // A parent is placed before its children.
  void PlaceNode() {
    auto* node = dynamic_cast<Node*>(ReadEarlierObject());
    ReferenceTarget* named = ReadEarlierObject();
    Node* parent = named ? dynamic_cast<Node*>(named) : &core_.GetScene().Root();
    // The node must have no parent yet and the parent must already be in the scene, so no node is
    // placed twice and no loop can form.
    Require(node && !node->Parent() && parent && parent->IsInScene() &&
            parent->Depth() < Node::kMaxDepth);
    node->SetParent(parent);
  }

  Core& core_;
  // Indexed by object number. It also holds objects that nothing refers to yet, such as nodes
  // before PlaceNode.
  std::vector<Ref<ReferenceTarget>> objects_;
  std::unordered_map<const ReferenceTarget*, int> depths_;
  AppLoad in_;
  bool sceneRead_ = false;
};

}  // namespace

Bytes SaveScene(Core& core) {
  Bytes bytes = SceneWriter().Write(core);
  SealSceneFile(bytes);
  return bytes;
}

bool IsSceneFile(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= kMagic.size() && std::ranges::equal(bytes.first(kMagic.size()), kMagic);
}

void SealSceneFile(Bytes& bytes) {
  // Too short to have a checksum field, so there is nothing to seal.
  if (bytes.size() < kBodyOffset) return;
  const std::uint32_t checksum = Checksum(std::span(bytes).subspan(kBodyOffset));
  std::memcpy(&bytes[kChecksumOffset], &checksum, sizeof checksum);
}

void LoadScene(Core& core, std::span<const std::uint8_t> bytes) {
  if (!IsSceneFile(bytes)) throw Error("not a scene file");
  std::uint32_t version = 0, checksum = 0;
  // The order matters: subspan needs at least kBodyOffset bytes, which are known to be there only
  // once both values have been read.
  if (AppLoad(bytes.subspan(kMagic.size())).ReadValues(version, checksum) != IOResult::Ok ||
      checksum != Checksum(bytes.subspan(kBodyOffset))) {
    throw Error("the scene file is damaged or cut short");
  }
  if (version != kFormatVersion)
    throw Error("unknown scene file version " + std::to_string(version));

  try {
    core.ReplaceScene([&] { SceneReader(core, bytes.subspan(kBodyOffset)).Read(); });
  } catch (const std::bad_alloc&) {
    // Turned into an Error because callers are promised no other kind of failure.
    throw Error("not enough memory for the scene");
  }
  // Reached only when the whole file was read, as every failure above throws.
  core.BroadcastNotification(Notification::FilePostOpen);
}

}  // namespace host
