#include "prefault.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace viewer {

void prefaultForWriting(void* start, std::size_t bytes) {
#ifdef MADV_POPULATE_WRITE
  // Linux's alone, from 5.14; madvise wants the range to begin on a page boundary.
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto first = reinterpret_cast<std::uintptr_t>(start) / page * page;
  const std::uintptr_t end = reinterpret_cast<std::uintptr_t>(start) + bytes;
  static_cast<void>(madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE));
#else
  static_cast<void>(start);
  static_cast<void>(bytes);
#endif
}

}  // namespace viewer
