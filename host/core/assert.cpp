/*
 * Reports a failed internal check on stderr, then aborts the process.
 */
#include "host/sdk/assert.h"

#include <cstdio>
#include <cstdlib>

namespace host {

void assert1(int line, const char* source) {
  std::fprintf(stderr, "Internal error in %s, line %d\n", source, line);
  std::abort();
}

}  // namespace host
