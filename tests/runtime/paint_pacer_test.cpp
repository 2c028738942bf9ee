/*
 * Tests the paint pacer and the helpers that turn a deadline into an event-wait timeout. A paint
 * is due only after requestPaint: at once for the first, and afterwards no sooner than one refresh
 * period after the last painted() call, with any number of requests in between merged into one
 * paint. waitTimeoutMilliseconds rounds the gap to a deadline up to whole milliseconds, and
 * earlierDeadline picks the nearer of two optional deadlines.
 */
#include "paint_pacer.h"

#include <gtest/gtest.h>

#include <climits>

#include "wait_timeout.h"

namespace {

using namespace std::chrono_literals;
using viewer::PaintPacer;
using viewer::TimePoint;

const TimePoint kStart = TimePoint{} + 1h;
// One frame at 60 Hz, 1 s / 60 = 16666.7 us, rounded up.
constexpr auto kRefresh = 16667us;

TEST(PaintPacer, TheFirstPaintIsDueAtOnce) {
  PaintPacer pacer(kRefresh);
  EXPECT_FALSE(pacer.paintDue(kStart)) << "nothing asked for yet";
  pacer.requestPaint();
  EXPECT_TRUE(pacer.paintDue(kStart));
}

TEST(PaintPacer, PaintsAtMostOncePerRefreshAndWithinOneOfTheRequest) {
  PaintPacer pacer(kRefresh);
  pacer.requestPaint();
  pacer.painted(kStart);
  EXPECT_EQ(pacer.nextDeadline(), std::nullopt) << "nothing new to show";
  pacer.requestPaint();  // a tick 1 ms after the paint
  pacer.requestPaint();  // and another; both are shown by one paint
  EXPECT_FALSE(pacer.paintDue(kStart + 1ms));
  // Requests made 1 ms after the paint wait until one refresh after it: kStart + 16667 us.
  EXPECT_EQ(pacer.nextDeadline(), kStart + kRefresh);
  EXPECT_TRUE(pacer.paintDue(kStart + kRefresh));
}

TEST(WaitTimeout, RoundsTheTimeToTheDeadlineUpToWholeMilliseconds) {
  struct Row {
    std::optional<TimePoint> deadline;
    int timeout;
  };
  // Past or present deadlines give 0, 300 us and 1200 us round up to 1 and 2, no deadline gives
  // -1, and the largest time point gives INT_MAX.
  const Row rows[] = {
      {std::nullopt, -1},  // nothing to wait for but events
      {kStart - 5ms, 0},
      {kStart, 0},
      {kStart + 300us, 1},
      {kStart + 1ms, 1},
      {kStart + 1200us, 2},
      {kStart + 500ms, 500},
      {TimePoint::max(), INT_MAX},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(viewer::waitTimeoutMilliseconds(row.deadline, kStart), row.timeout)
        << "deadline " << (row.deadline ? (*row.deadline - kStart).count() : -1) << " ns away";
  }
}

TEST(WaitTimeout, TheEarlierDeadlineWinsAndAMissingOneDoesNot) {
  EXPECT_EQ(viewer::earlierDeadline(kStart + 2ms, kStart + 1ms), kStart + 1ms);
  EXPECT_EQ(viewer::earlierDeadline(std::nullopt, kStart), kStart);
  EXPECT_EQ(viewer::earlierDeadline(kStart, std::nullopt), kStart);
  EXPECT_EQ(viewer::earlierDeadline(std::nullopt, std::nullopt), std::nullopt);
}

}  // namespace
