/*
 * Takes the smaller of two figures, what the system can hand out and what the limit on the address
 * space still leaves, and throws when a need passes it. Both are in bytes and read afresh at each
 * call, so the answer is a snapshot and reserves nothing. A limit that is not set counts as the
 * greatest value, so the minimum passes over it.
 */
#include "host/render/memory.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <limits>
#include <string>

namespace host {
namespace {

constexpr std::uint64_t kKilo = 1024;
constexpr std::uint64_t kUnlimited = std::numeric_limits<std::uint64_t>::max();

// A field of /proc/meminfo or /proc/self/status, which give it in kB; `missing` when it is absent.
std::uint64_t ReadKilobytes(const char* path, std::string_view field, std::uint64_t missing) {
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);) {
    // Only the start of the line is compared, so the callers put the colon in the name. A file
    // that cannot be opened gives no lines and ends in `missing`.
    if (!line.starts_with(field)) continue;
    unsigned long long kilobytes = 0;
    if (std::sscanf(line.c_str() + field.size(), "%llu", &kilobytes) != 1) return missing;
    return kilobytes * kKilo;
  }
  return missing;
}

std::uint64_t SystemAvailable() {
  const long pages = sysconf(_SC_AVPHYS_PAGES), pageSize = sysconf(_SC_PAGESIZE);
  // sysconf gives -1 on failure, which would turn into a huge unsigned product.
  const std::uint64_t free = pages > 0 && pageSize > 0 ? std::uint64_t(pages) * pageSize : 0;
  // The free pages leave out the caches that the system would give up.
  return ReadKilobytes("/proc/meminfo", "MemAvailable:", free);
}

std::uint64_t AddressSpaceLeft() {
  rlimit limit{};
  if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return kUnlimited;
  const std::uint64_t used = ReadKilobytes("/proc/self/status", "VmSize:", 0);
  // The difference is unsigned and would wrap round if the use had passed the limit.
  return limit.rlim_cur > used ? limit.rlim_cur - used : 0;
}

}  // namespace

std::uint64_t AvailableMemory() { return std::min(SystemAvailable(), AddressSpaceLeft()); }

std::string MemoryText(std::uint64_t bytes) {
  constexpr double kMega = 1024.0 * 1024, kGiga = kMega * 1024;
  char text[32];
  if (bytes >= kGiga) {
    std::snprintf(text, sizeof text, "%.1f GB", bytes / kGiga);
  } else {
    // Small sizes would round to "0 MB": 300,000 bytes show as "1 MB".
    std::snprintf(text, sizeof text, "%.0f MB", std::max(1.0, bytes / kMega));
  }
  return text;
}

void RequireMemory(std::string_view what, std::uint64_t needed, std::uint64_t available,
                   Needed known) {
  if (needed <= available) return;
  // A count that was broken off is too low to quote, so the text then gives just what is
  // available.
  const std::string figure = known == Needed::Whole ? MemoryText(needed) + " of memory, " : "";
  throw MemoryShortage(std::string(what) + " would take " + figure + "more than the " +
                       MemoryText(available) + (known == Needed::Whole ? "" : " of memory") +
                       " available");
}

}  // namespace host
