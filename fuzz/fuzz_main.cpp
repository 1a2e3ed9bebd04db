// The target as libFuzzer runs it.
#include <cstdio>
#include <cstdlib>

#include "fuzz/harness.h"

namespace fuzz {

void Expect(bool claim, const char* what) {
  if (claim) return;
  std::fprintf(stderr, "Broken claim: %s\n", what);
  std::abort();
}

}  // namespace fuzz

namespace {

// Made after the first input, so that it goes first at the exit, before anything that the host's
// modules may use.
struct EndAtExit {
  ~EndAtExit() { fuzz::EndProcess(0); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ReadOne({data, size});
  static const EndAtExit end;
  return 0;
}
