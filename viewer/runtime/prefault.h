#pragma once

#include <cstddef>

namespace viewer {

// Asks the kernel to back the pages holding `bytes` from `start` with writable memory in one
// call, where it offers that: a window surface in fresh shared memory would otherwise take a
// page fault per page on its first paint, which on some machines costs milliseconds. Only a
// hint; where it is not taken, the first writes fault the pages in as usual.
void prefaultForWriting(void* start, std::size_t bytes);

}  // namespace viewer
