#pragma once

#include <chrono>

namespace viewer {

// The one clock of the event loop; deadlines are points on it.
using SteadyClock = std::chrono::steady_clock;
using TimePoint = SteadyClock::time_point;

}  // namespace viewer
