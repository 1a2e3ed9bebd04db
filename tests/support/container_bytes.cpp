/*
 * Builds a chunk from the fields of ContainerBytes: a body first, then a header that needs the
 * body's size.
 */
#include "tests/support/container_bytes.h"

namespace test {
namespace {

void Put(host::Bytes& bytes, std::size_t value, int width = 4) {
  // Lowest byte first. A hostIndex of -1 becomes four bytes of 0xFF.
  for (int i = 0; i < width; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> 8 * i));
}

void PutNames(host::Bytes& bytes, const std::vector<std::string>& names) {
  for (std::string name : names) {
    // Pads with zeros or cuts, so a name of 64 characters has no terminator.
    name.resize(64);
    bytes.insert(bytes.end(), name.begin(), name.end());
  }
}

}  // namespace

host::Bytes ContainerBytes::Chunk() const {
  host::Bytes body;
  const auto oldestOnly = [&](std::size_t count) {
    if (chunk == 1000) body.insert(body.end(), count, 0xEE);
  };
  oldestOnly(6);
  Put(body, version);
  if (chunk == 1002) Put(body, kind);
  Put(body, children.size());
  Put(body, params.size());
  Put(body, hostIndex);
  oldestOnly(12 * params.size());
  PutNames(body, children);
  PutNames(body, params);
  for (std::size_t i = 0; i < params.size(); ++i) Put(body, i < dims.size() ? dims[i] : 0);
  oldestOnly(4);

  host::Bytes bytes;
  Put(bytes, chunk, 2);
  // The length counts its own six header bytes: a 20-byte body gives 26.
  Put(bytes, 6 + body.size());
  bytes.insert(bytes.end(), body.begin(), body.end());
  return bytes;
}

}  // namespace test
