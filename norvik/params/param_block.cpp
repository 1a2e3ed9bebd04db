/*
 * Keeps a list of named references and stores their names, with the labels of the host block's
 * parameters, in one chunk. AddChild enters a slot and the reference call fills it through
 * SetReference, so slot i and reference i stay in step. Loading first reads a whole chunk into a
 * StoredBlock and only then replaces the contents, with placeholder children that keep the
 * reference numbers. hostIndex_ marks the slot of the host block, and labels_ answers the name and
 * dimension queries that come from it.
 */
#include "norvik/params/param_block.h"

#include <array>
#include <optional>

namespace norvik {
namespace {

constexpr ChunkID kOldestChunk = 1000;
constexpr ChunkID kKindlessChunk = 1001;
constexpr ChunkID kCurrentChunk = 1002;

constexpr std::string_view kHostChildName = "Parameter";

using NameField = std::array<char, ParamBlock::kMaxNameLength + 1>;

// What the oldest form holds besides, and nothing reads.
using OldestPrefix = std::array<std::uint8_t, 6>;
using OldestParamRecord = std::array<std::uint8_t, 12>;
using OldestSuffix = std::array<std::uint8_t, 4>;

// Ends at the first NUL or after 63 bytes, whichever comes first; without a NUL, find answers npos
// and the limit wins.
std::string CutName(std::string_view name) {
  return std::string(name.substr(0, std::min(name.find('\0'), ParamBlock::kMaxNameLength)));
}

NameField ToField(const std::string& name) {
  // The copy fills at most 63 of the 64 bytes, so the last stays zero and ends the name.
  NameField field{};
  name.copy(field.data(), ParamBlock::kMaxNameLength);
  return field;
}

template <Storable T>
bool Skip(ILoad& load, int count = 1) {
  T unused;
  for (; count > 0; --count) {
    if (load.ReadValues(unused) != IOResult::Ok) return false;
  }
  return true;
}

bool ReadName(ILoad& load, std::string& name) {
  NameField field;
  if (load.ReadValues(field) != IOResult::Ok) return false;
  name = CutName({field.data(), field.size()});
  return true;
}

// The contents of any of the three chunks.
struct StoredBlock {
  std::int32_t version = 0;
  std::int32_t kind = 0;
  std::int32_t hostIndex = -1;
  std::vector<std::string> childNames;
  std::vector<ParamBlock::ParamLabel> labels;
};

// Runs before the tables are sized, so a damaged count that the chunk could not hold is refused
// before memory is taken for it. Counts come in as 64 bits to keep their sum from overflowing. Two
// children and three parameters need 5 * 64 = 320 bytes and three Dims.
bool CountsFit(std::int64_t children, std::int64_t params, int hostIndex, std::size_t bytes) {
  if (children < 0 || params < 0 || hostIndex < -1 || hostIndex >= children) return false;
  if (hostIndex < 0 && params > 0) return false;
  return (children + params) * sizeof(NameField) + params * sizeof(Dim) <= bytes;
}

// The order is that of Save: child names, label names, then dimensions. Both vectors must already
// have their stored sizes.
bool ReadTables(ILoad& load, StoredBlock& stored) {
  for (std::string& name : stored.childNames) {
    if (!ReadName(load, name)) return false;
  }
  for (auto& label : stored.labels) {
    if (!ReadName(load, label.name)) return false;
  }
  for (auto& label : stored.labels) {
    if (load.ReadValues(label.dim) != IOResult::Ok) return false;
  }
  return true;
}

std::optional<StoredBlock> ReadStoredBlock(ILoad& load, ChunkID id) {
  const bool oldest = id == kOldestChunk;
  StoredBlock stored;
  std::int32_t children = 0, params = 0;
  if (oldest && !Skip<OldestPrefix>(load)) return {};
  if (load.ReadValues(stored.version) != IOResult::Ok) return {};
  if (id == kCurrentChunk && load.ReadValues(stored.kind) != IOResult::Ok) return {};
  if (load.ReadValues(children, params, stored.hostIndex) != IOResult::Ok) return {};
  if (!CountsFit(children, params, stored.hostIndex, load.CurChunkRemaining())) return {};

  stored.childNames.resize(children);
  stored.labels.resize(params);
  if (oldest && !Skip<OldestParamRecord>(load, params)) return {};
  if (!ReadTables(load, stored)) return {};
  if (oldest && !Skip<OldestSuffix>(load)) return {};
  return stored;
}

}  // namespace

bool ParamBlock::AddChild(ReferenceTarget* child, std::string_view name) {
  if (!child) return false;
  children_.push_back({nullptr, CutName(name)});
  if (MakeRefByID(NumChildren() - 1, child) == RefResult::Fail) {
    children_.pop_back();
    return false;
  }
  NotifyStructureChanged();
  return true;
}

bool ParamBlock::RemoveChild(int i) {
  if (!HasChild(i) || i == hostIndex_) return false;
  // The reference goes while i still names this child; after the erase it would name the next.
  DeleteReference(i);
  children_.erase(children_.begin() + i);
  // With the host block at 3, removing child 1 moves it to 2. Without a host block the index is -1
  // and stays so.
  if (i < hostIndex_) --hostIndex_;
  NotifyStructureChanged();
  return true;
}

bool ParamBlock::RenameChild(int i, std::string_view name) {
  if (!HasChild(i)) return false;
  children_[i].name = CutName(name);
  NotifyStructureChanged();
  return true;
}

void ParamBlock::AddHostBlock(IParamBlock* block, std::vector<ParamLabel> labels) {
  if (!AddChild(block, kHostChildName)) return;
  hostIndex_ = NumChildren() - 1;
  labels_ = std::move(labels);
}

void ParamBlock::RelabelHostBlock(std::vector<ParamLabel> labels) {
  // The rename fails at -1, so a container without a host block gets no labels.
  if (RenameChild(hostIndex_, kHostChildName)) labels_ = std::move(labels);
}

ReferenceTarget* ParamBlock::GetReference(int i) const {
  return HasChild(i) ? children_[i].target : nullptr;
}

void ParamBlock::SetReference(int i, ReferenceTarget* target) {
  if (target && !dynamic_cast<ParamBlock*>(target) && !dynamic_cast<IParamBlock*>(target)) return;
  // One past the end opens a nameless slot; a higher index is ignored.
  if (i == NumChildren()) children_.emplace_back();
  if (HasChild(i)) children_[i].target = target;
}

const ParamBlock::ParamLabel* ParamBlock::LabelFor(const ReferenceTarget* sender, int param) const {
  const bool known =
      sender == GetReference(hostIndex_) && param >= 0 && param < std::ssize(labels_);
  return known ? &labels_[param] : nullptr;
}

RefResult ParamBlock::NotifyRefChanged(Interval, ReferenceTarget* sender, PartID& part,
                                       RefMessage message) {
  if (message == kRefGetParamName) {
    auto& query = *reinterpret_cast<GetParamName*>(part);
    if (const ParamLabel* label = LabelFor(sender, query.index)) query.name = label->name;
    // Without a label the query keeps what it held.
    return RefResult::Stop;
  }
  if (message == kRefGetParamDim) {
    auto& query = *reinterpret_cast<GetParamDim*>(part);
    if (const ParamLabel* label = LabelFor(sender, query.index)) {
      query.dim = ParamBlockDimensionTable(label->dim);
    }
    return RefResult::Stop;
  }
  return RefResult::Succeed;
}

ReferenceTarget* ParamBlock::Clone(RemapDir& remap) {
  Ref<ParamBlock> clone = new ParamBlock(convert_);
  clone->kind = kind;
  clone->version = version;
  clone->hostIndex_ = hostIndex_;
  clone->labels_ = labels_;
  for (int i = 0; i < NumChildren(); ++i) {
    // The slot is entered even when no clone can be put into it, so the copied hostIndex_ still
    // fits.
    clone->children_.push_back({nullptr, children_[i].name});
    clone->MakeRefByID(i, remap.CloneRef(children_[i].target));
  }
  return clone.release();
}

IOResult ParamBlock::Save(ISave& save) {
  save.BeginChunk(kCurrentChunk);
  // The template argument makes all five numbers 32 bits wide, in the order in which
  // ReadStoredBlock takes them.
  save.WriteValues<std::int32_t>(version, kind, NumChildren(),
                                 static_cast<std::int32_t>(labels_.size()), hostIndex_);
  for (const Child& child : children_) save.WriteValues(ToField(child.name));
  for (const ParamLabel& label : labels_) save.WriteValues(ToField(label.name));
  for (const ParamLabel& label : labels_) save.WriteValues(label.dim);
  save.EndChunk();
  return IOResult::Ok;
}

IOResult ParamBlock::Load(ILoad& load) {
  return load.ForEachChunk([&](ChunkID id) {
    const bool ours = id == kOldestChunk || id == kKindlessChunk || id == kCurrentChunk;
    return ours ? LoadChunk(load, id) : IOResult::Ok;
  });
}

IOResult ParamBlock::LoadChunk(ILoad& load, ChunkID id) {
  std::optional<StoredBlock> stored = ReadStoredBlock(load, id);
  if (!stored) return IOResult::Error;

  // The references go while children_ still has their slots, for SetReference to find.
  DeleteAllRefsFromMe();
  children_.clear();
  if (id == kCurrentChunk) kind = stored->kind;
  hostIndex_ = stored->hostIndex;
  labels_ = std::move(stored->labels);
  // The host puts the stored children in place of these once Load has returned.
  for (const std::string& name : stored->childNames) AddChild(new ParamBlock, name);

  if (id == kOldestChunk) {
    // The oldest form takes over the stored version and runs no hook. The others keep the block's
    // own version and, when the stored one differs, are marked fresh even without a hook.
    version = stored->version;
  } else if (stored->version != version) {
    if (convert_) convert_(*this, load);
    fresh = true;
  }
  return IOResult::Ok;
}

bool ParamBlock::IsIntact() const {
  for (int i = 0; i < NumChildren(); ++i) {
    // A slot also fails when it holds the other kind of block.
    if (i == hostIndex_ ? !GetHostBlock() : !GetChild(i)) return false;
  }
  return true;
}

ClassDesc* GetOldParameterBlockClassDesc() {
  static ClassDescOf<ParamBlock> desc(kParamBlockClass);
  return &desc;
}

}  // namespace norvik
