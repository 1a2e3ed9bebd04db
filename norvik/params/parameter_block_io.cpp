// A block's stored form. docs/file-formats.md has the layout.
#include <algorithm>
#include <cmath>

#include "norvik/params/holders.h"
#include "norvik/params/parameter_block.h"

namespace norvik {
namespace {

// Stores a block as a header chunk, a chunk for each parameter of its own and, where the SubPIDs
// are not plain, a chunk of origins. Loading gathers the chunks in a StoredBlock and checks them
// before Load replaces any node, so a refused file leaves the block as it was. Values in holders
// travel as a blob in their parameter's chunk; for a reference only its index counts. The table's
// arrangement waits in loadedOrigins_ until the nested blocks are there.
constexpr ChunkID kHeaderChunk = 0x2001;
constexpr ChunkID kParameterChunk = 0x2002;
constexpr ChunkID kOriginsChunk = 0x2003;

// Format 33 brought a parameter's order and static flag, 34 the owner's class in the header. In a
// format 32 chunk the reference index follows the controller flag directly.
constexpr std::int32_t kFormatWithOrder = 33;
constexpr std::int32_t kFormatWithOwner = 34;

using Flag = std::int32_t;

void WriteSized(ISave& save, const void* data, std::size_t size) {
  // A count of 0 stands alone, so data may then be null.
  save.WriteValues(static_cast<std::int32_t>(size));
  if (size > 0) save.Write(data, size);
}

bool ReadSized(ILoad& load, Bytes& bytes) {
  // Read as unsigned, so a stored -1 becomes 4294967295 and fails the check against the bytes
  // left, before anything is allocated.
  std::uint32_t size = 0;
  if (load.ReadValues(size) != IOResult::Ok || size > load.CurChunkRemaining()) return false;
  bytes.resize(size);
  return load.Read(bytes.data(), size) == IOResult::Ok;
}

void WriteNode(ISave& save, const ParameterNode& node) {
  AppSave blob;
  if (node.holder) node.holder->Save(blob);
  save.BeginChunk(kParameterChunk);
  // ReadNode takes the fields in this same order, so a change here needs a new format number and a
  // branch there.
  save.WriteValues(node.pid, node.type, Flag{node.animatable}, Flag{node.Controller() != nullptr},
                   node.order, Flag{node.isStatic}, node.refIndex, node.dimension.GetMinMax());
  // The terminating zero is stored too, which tells an empty name (size 1) from no name (size 0).
  WriteSized(save, node.name ? node.name->c_str() : nullptr, node.name ? node.name->size() + 1 : 0);
  WriteSized(save, blob.Data().data(), blob.Data().size());
  save.EndChunk();
}

// All that a file says of a block. It is checked before the block is touched.
struct StoredBlock {
  // Stays 0, the oldest layout, until the header is read, so the header must come before the
  // parameters, as Save writes it.
  std::int32_t format = 0;
  // Load fills these with the block's present values, which remain if there is no header.
  int version, pid;
  Flag bypassTreeView;
  Class_ID ownerClass;
  std::vector<ParameterNode> nodes;
  std::vector<ParameterTable::Origin> origins;

  IOResult ReadChunk(ILoad& load, ChunkID id) {
    if (id == kHeaderChunk) return ReadHeader(load);
    if (id == kParameterChunk) return ReadNode(load) ? IOResult::Ok : IOResult::Error;
    // Unknown chunks are passed over.
    if (id != kOriginsChunk) return IOResult::Ok;
    origins.resize(load.CurChunkRemaining() / sizeof(ParameterTable::Origin));
    return load.Read(origins.data(), origins.size() * sizeof(ParameterTable::Origin));
  }

  IOResult ReadHeader(ILoad& load) {
    const IOResult result = load.ReadValues(format, version, pid, bypassTreeView);
    return result == IOResult::Ok && format >= kFormatWithOwner ? load.ReadValues(ownerClass)
                                                                : result;
  }

  bool ReadNode(ILoad& load) {
    ParameterNode node{.order = kAutomaticOrder};
    Flag animatable = 0, isController = 0, isStatic = 0;
    ParameterLimits limits;
    Bytes name, blob;
    if (load.ReadValues(node.pid, node.type, animatable, isController) != IOResult::Ok ||
        (format >= kFormatWithOrder && load.ReadValues(node.order, isStatic) != IOResult::Ok) ||
        load.ReadValues(node.refIndex, limits) != IOResult::Ok || !ReadSized(load, name) ||
        !ReadSized(load, blob)) {
      return false;
    }
    if (node.pid < 0 || node.type < ParameterType::Float || node.type > ParameterType::Color ||
        !std::isfinite(limits.min) || !std::isfinite(limits.max)) {
      return false;
    }

    node.animatable = animatable != 0;
    node.isStatic = isStatic != 0;
    // Whole-number limits for the other types: 0.5 to 9.8 becomes 0 to 9.
    if (node.type != ParameterType::Float)
      limits = {std::trunc(limits.min), std::trunc(limits.max)};
    node.dimension.SetMinMax(limits);
    if (!name.empty()) node.name.emplace(name.begin(), std::ranges::find(name, 0));
    if (!ReadValue(node, blob)) return false;
    nodes.push_back(std::move(node));
    return true;
  }

  // The loader restores a reference later. A gradient is never one, a nested block always.
  static bool ReadValue(ParameterNode& node, const Bytes& blob) {
    // With a reference the blob is ignored and the node has no holder yet.
    if (node.refIndex >= 0) return node.type != ParameterType::Gradient;
    node.refIndex = -1;
    node.holder = NewHolder(node.type);
    // Only a texmap may have neither a holder nor a reference: it is then empty.
    if (!node.holder) return node.type == ParameterType::Texmap;
    AppLoad in(blob);
    return node.holder->Load(in) == IOResult::Ok;
  }

  // No two parameters share a slot, and there are no more slots than parameters.
  bool HasSoundReferences() const {
    // With three parameters, the slots 0, 2 and -1 pass, as gaps are allowed; 0 and 0, or a 3, do
    // not.
    std::vector<bool> taken(nodes.size());
    for (const ParameterNode& node : nodes) {
      if (node.refIndex < 0) continue;
      if (node.refIndex >= std::ssize(taken) || taken[node.refIndex]) return false;
      taken[node.refIndex] = true;
    }
    return true;
  }
};

}  // namespace

IOResult ParameterBlock::Save(ISave& save) {
  save.WriteChunk(kHeaderChunk, kFormatWithOwner, version_, pid_, Flag{bypassTreeView_},
                  ownerClassID_);
  // Mirrored parameters are left out, since the nested blocks that own them save them.
  for (const ParameterNode* node : table_.Own()) WriteNode(save, *node);
  if (!table_.HasPlainSubPids()) {
    save.BeginChunk(kOriginsChunk);
    for (const ParameterTable::Origin& origin : table_.Origins()) save.WriteValues(origin);
    save.EndChunk();
  }
  return IOResult::Ok;
}

IOResult ParameterBlock::Load(ILoad& load) {
  StoredBlock stored{.version = version_,
                     .pid = pid_,
                     .bypassTreeView = bypassTreeView_,
                     .ownerClass = ownerClassID_};
  if (load.ForEachChunk([&](ChunkID id) { return stored.ReadChunk(load, id); }) != IOResult::Ok ||
      !stored.HasSoundReferences()) {
    return IOResult::Error;
  }

  for (ParameterNode* node : table_.Own()) RemoveNode(*node);
  version_ = stored.version;
  pid_ = stored.pid;
  bypassTreeView_ = stored.bypassTreeView != 0;
  ownerClassID_ = stored.ownerClass;
  loadedOrigins_ = std::move(stored.origins);
  // An older block gives no orders, and each then comes after the largest so far, as AddNode would
  // give it; counted here, so that it takes no search of the block for each parameter.
  int largestOrder = -1;
  for (const ParameterNode& loaded : stored.nodes) {
    // The copy moves into the table, while the loaded node keeps its holder for Install below.
    ParameterNode prototype = loaded;
    // Stored orders 5, -1, -1 become 5, 6, 7. The sum is a double because the largest order may
    // already be the largest int.
    if (prototype.order < 0) prototype.order = TruncToInt(largestOrder + 1.0);
    largestOrder = std::max(largestOrder, prototype.order);
    ParameterNode& node = AddNode(std::move(prototype));
    if (node.refIndex < 0) Install(node, Held::Of(loaded));
  }
  if (adopted_) {
    // RefAdded adopts a block only once, so one that already has an owner must do it here for its
    // new nodes. The pointer is weak because the block may be gone by then.
    load.AfterLoad([self = Weak(this)](ILoad&) {
      if (self) self->Adopt();
    });
  }
  return IOResult::Ok;
}

void ParameterBlock::ArrangeLoadedTable() {
  const auto awaited = [](const ParameterNode* node) {
    return node && node->type == ParameterType::Block && !node->target;
  };
  if (loadedOrigins_.empty() || std::ranges::any_of(refs_, awaited)) return;
  // Emptying loadedOrigins_ makes a later call do nothing.
  table_.Arrange(std::exchange(loadedOrigins_, {}));
}

}  // namespace norvik
