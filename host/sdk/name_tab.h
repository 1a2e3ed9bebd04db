// The nodes, by name, that a light leaves out or is limited to.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/sdk/chunks.h"

namespace host {

struct NameTab {
  static constexpr std::uint32_t kInclude = 1;
  static constexpr std::uint32_t kAffectIllumination = 2;
  static constexpr std::uint32_t kAffectShadowCasting = 4;

  std::vector<std::string> names;
  std::uint32_t flags = kAffectIllumination | kAffectShadowCasting;

  bool TestFlag(std::uint32_t mask) const { return (flags & mask) != 0; }
  // The name's position, or -1.
  int FindName(const std::string& name) const;
  // Whether the node is left out of what the given kAffect bit stands for.
  bool Excludes(const std::string& name, std::uint32_t affect) const {
    return TestFlag(affect) && (FindName(name) >= 0) != TestFlag(kInclude);
  }

  IOResult Save(ISave& save) const;
  // A failure leaves the list as it was.
  IOResult Load(ILoad& load);
};

}  // namespace host
