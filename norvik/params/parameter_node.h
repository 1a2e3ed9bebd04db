// One parameter of a ParameterBlock, and the table in which a block finds its own parameters and
// the mirrors of those of its nested blocks.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "norvik/params/parameter.h"
#include "norvik/params/parameter_dimension.h"

namespace norvik {

struct ParameterNode {
  std::weak_ptr<ParameterNode> self;
  ParameterBlock* owner = nullptr;  // Null once the parameter is gone.
  int pid = -1;
  ParameterType type = ParameterType::Float;
  std::optional<std::string> name;
  ParameterBlockDimension dimension;
  int order = 0;  // Sorts the sub-anims.
  bool animatable = false;
  bool isStatic = false;

  // The value is a holder, which static parameters share, or a reference of the owner: a
  // controller, a texmap or a nested block.
  std::shared_ptr<Parameter> holder;
  ReferenceTarget* target = nullptr;
  int refIndex = -1;

  ReferenceTarget* Value() const { return holder ? holder.get() : target; }
  bool IsNumeric() const;
  // Both are null unless the value is one.
  Control* Controller() const { return IsNumeric() ? static_cast<Control*>(target) : nullptr; }
  ParameterBlock* Nested() const;
  SClass_ID ControlType() const;
  // Whether the object is of the kind that this parameter can refer to.
  bool Accepts(ReferenceTarget* object) const;
};

// A parameter's SubPID is its rank among the table's entries of the same PID. A mirror shares the
// nested block's node, so it cannot fall out of step with it.
class NORVIK_API ParameterTable {
 public:
  struct Entry {
    std::shared_ptr<ParameterNode> node;
    // For a mirror, the own parameter whose nested block shows the node; otherwise null.
    const ParameterNode* via = nullptr;
  };
  // Where an entry comes from, in terms that outlast a save or a clone.
  struct Origin {
    int pid;
    int refIndex;  // Of the nested block; -1 for an own parameter.
  };

  // Files are written in bucket order, so the number of buckets is part of the stored form.
  static constexpr int kBuckets = 20;
  using Buckets = std::array<std::vector<Entry>, kBuckets>;

  ParameterNode* Find(int pid, int sub) const;
  int Count(int pid) const;
  int SubPidOf(const ParameterNode& node) const;
  const Buckets& GetBuckets() const { return buckets_; }
  // Both in bucket order.
  std::vector<ParameterNode*> All() const;
  std::vector<ParameterNode*> Own() const;

  void Add(std::shared_ptr<ParameterNode> node);
  void Remove(const ParameterNode& node);
  // Brings the mirrors of an own nested-block parameter up to date.
  void Mirror(const ParameterNode& via, const ParameterTable* nested);

  std::vector<Origin> Origins() const;
  // Puts the entries into the order of these origins.
  void Arrange(std::span<const Origin> origins);
  // Whether adding the own parameters, then the nested blocks by reference index, gives every
  // entry the SubPID that it has.
  bool HasPlainSubPids() const;

 private:
  std::span<const Entry> BucketOf(int pid) const;

  Buckets buckets_;
};

}  // namespace norvik
