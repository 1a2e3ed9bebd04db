// Writes a reader's seed corpus into the folder given, in place of what it held.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "fuzz/harness.h"

namespace fuzz {

void Expect(bool claim, const char* what) {
  if (!claim) std::fprintf(stderr, "Broken claim: %s\n", what);
}

}  // namespace fuzz

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  const fs::path folder = argv[1];
  fs::remove_all(folder);
  fs::create_directories(folder);
  for (const fuzz::Seed& seed : fuzz::Seeds()) {
    std::ofstream(folder / seed.name, std::ios::binary)
        .write(reinterpret_cast<const char*>(seed.bytes.data()), std::ssize(seed.bytes));
  }
  fuzz::EndProcess(0);
}
