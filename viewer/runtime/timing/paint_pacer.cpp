/*
 * A requested paint falls due at once the first time, then one refresh period after the last
 * paint.
 */
#include "paint_pacer.h"

namespace viewer {

bool PaintPacer::paintDue(TimePoint now) const {
  const std::optional<TimePoint> deadline = nextDeadline();
  return deadline && now >= *deadline;
}

void PaintPacer::painted(TimePoint now) {
  requested_ = false;
  lastPaint_ = now;
}

std::optional<TimePoint> PaintPacer::nextDeadline() const {
  if (!requested_) {
    return std::nullopt;
  }
  if (!lastPaint_) {
    return TimePoint::min();  // the first paint waits for nothing
  }
  // Painted at 100 ms, 16 ms period: due at 116.
  return *lastPaint_ + refreshPeriod_;
}

}  // namespace viewer
