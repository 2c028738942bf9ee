#pragma once

#include <optional>

#include "steady_time.h"

namespace viewer {

// The timeout in whole milliseconds for waiting on the next event until `deadline`: rounded
// up, so a wait never ends before the deadline; 0 once it has passed; -1 (wait without end)
// when there is no deadline.
int waitTimeoutMilliseconds(std::optional<TimePoint> deadline, TimePoint now);

// The earlier of two deadlines, either of which may be absent.
std::optional<TimePoint> earlierDeadline(std::optional<TimePoint> a, std::optional<TimePoint> b);

}  // namespace viewer
