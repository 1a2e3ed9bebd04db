// Replaces a loaded block of an older layout or class by a ParameterBlock of the current layout.
#pragma once

#include <optional>
#include <span>

#include "norvik/params/parameter_block.h"

namespace norvik {

struct PIDPair {
  int from, to;
};
using PIDTable = std::span<const PIDPair>;

// Maps the ids of one old layout to the current ones. Its tables are borrowed.
class NORVIK_API PIDConvert {
 public:
  static constexpr int kNotListed = -1;
  static constexpr int kNoTable = -2;

  constexpr explicit PIDConvert(std::optional<PIDTable> pairs) : pairs_(pairs) {}
  // For a tree: the pairs map its groups, and each has a table for that group's parameters.
  constexpr PIDConvert(PIDTable pairs, std::span<const PIDTable> subTables,
                       ParameterDescs desc = {})
      : pairs_(pairs), subTables_(subTables), desc_(desc) {}
  // Ids stay as they are; the rows describe nested blocks that the new layout lacks.
  constexpr explicit PIDConvert(ParameterDescs desc) : desc_(desc) {}

  int GetNewPID(int old) const;
  int GetNewPID(int old, int sub) const;
  std::optional<PIDTable> GetPIDTable(int old) const;
  // The row of the nested block with that id, or null.
  const ParameterDesc* GetParameterDesc(int pid) const;

 private:
  std::optional<PIDTable> pairs_;
  std::optional<std::span<const PIDTable>> subTables_;
  ParameterDescs desc_;
};

struct ParamBlockVersion {
  const PIDConvert* convert;
  int version;
};

// An owner registers one from its Load. The tables and rows are borrowed. The owner's slot must be
// able to hold the old block until then.
class NORVIK_API ParameterBlockPLCB : public PostLoadCallback {
 public:
  ParameterBlockPLCB(std::span<const ParamBlockVersion> versions, int pid, ParameterDescs rows,
                     int version, ReferenceTarget* owner, int slot)
      : versions_(versions),
        pid_(pid),
        rows_(rows),
        version_(version),
        owner_(owner),
        slot_(slot) {}

  void proc(ILoad& load) override;

 private:
  std::span<const ParamBlockVersion> versions_;
  int pid_;
  ParameterDescs rows_;
  int version_;
  Weak<ReferenceTarget> owner_;
  int slot_;
};

}  // namespace norvik
