// The registry: named values under keys such as "SOFTWARE\Maker\Product", kept in the one file
// $XDG_CONFIG_HOME/backlot/registry.ini. Names of keys and values are compared without regard to
// case. It needs no display.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace desktop {

class RegistryKey {
 public:
  explicit RegistryKey(std::string_view path) : path_(path) {}

  // A key exists while there is a value in it or below it.
  bool Exists() const;

  // Nothing when the value is missing or of the other type.
  std::optional<std::string> ReadString(std::string_view name) const;
  std::optional<std::vector<std::uint8_t>> ReadBinary(std::string_view name) const;

  // False when the file could not be written.
  bool WriteString(std::string_view name, std::string_view text) const;
  bool WriteBinary(std::string_view name, std::span<const std::uint8_t> bytes) const;

 private:
  std::string path_;
};

}  // namespace desktop
