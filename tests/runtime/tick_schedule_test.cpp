#include "tick_schedule.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <stdexcept>

#include "wait_timeout.h"

namespace {

using namespace std::chrono_literals;
using viewer::TickSchedule;
using viewer::TimePoint;

const TimePoint kStart{};  // the steady clock's epoch stands in for the window's creation

TEST(TickSchedule, FirstTickFallsDueOneIntervalAfterCreation) {
  TickSchedule ticks(500, kStart);
  EXPECT_EQ(ticks.nextDeadline(), kStart + 500ms);
  EXPECT_FALSE(ticks.takeDueTick(kStart + 499ms));
  EXPECT_TRUE(ticks.takeDueTick(kStart + 500ms));
  EXPECT_FALSE(ticks.takeDueTick(kStart + 500ms)) << "a due tick is taken once";
}

// How late the loop comes back to the first deadline decides how many ticks it takes at once
// and where the grid goes on. Less than two intervals late the missed tick follows at once and
// the grid stays; from two intervals on the loop gets one tick, not a burst, and the grid
// starts again from then.
TEST(TickSchedule, ALateLoopTakesOneTickOrOneMissedAndNeverABurst) {
  struct Row {
    const char* what;
    std::int32_t interval;
    std::chrono::milliseconds late;  // past the first deadline
    int ticksAtOnce;
    std::chrono::milliseconds nextDeadline;  // from the start
  };
  const Row rows[] = {
      {"a little late: the next stays on its grid", 10, 3ms, 1, 20ms},
      {"one interval and a half", 10, 15ms, 2, 30ms},
      {"just under two intervals", 10, 19ms, 2, 30ms},
      {"exactly two intervals", 10, 20ms, 1, 40ms},
      {"far behind at 1 ms", 1, 249ms, 1, 251ms},
  };
  for (const Row& row : rows) {
    TickSchedule ticks(row.interval, kStart);
    const TimePoint now = kStart + std::chrono::milliseconds(row.interval) + row.late;
    int ticksTaken = 0;
    while (ticksTaken < 10 && ticks.takeDueTick(now)) ++ticksTaken;
    EXPECT_EQ(ticksTaken, row.ticksAtOnce) << row.what;
    EXPECT_EQ(ticks.nextDeadline(), kStart + row.nextDeadline) << row.what;
  }
}

TEST(TickSchedule, IntervalZeroStopsTheTicksUntilANewInterval) {
  TickSchedule ticks(500, kStart);
  ticks.setInterval(0, kStart + 100ms);
  EXPECT_EQ(ticks.nextDeadline(), std::nullopt);
  EXPECT_FALSE(ticks.takeDueTick(kStart + 10s));
  ticks.setInterval(7, kStart + 20s);
  EXPECT_EQ(ticks.nextDeadline(), kStart + 20s + 7ms);
}

TEST(TickSchedule, ANewIntervalCountsFromThePreviousTick) {
  TickSchedule ticks(500, kStart);
  ASSERT_TRUE(ticks.takeDueTick(kStart + 500ms));
  ticks.setInterval(1000, kStart + 700ms);
  EXPECT_EQ(ticks.nextDeadline(), kStart + 1500ms);
  ticks.setInterval(1, kStart + 800ms);
  EXPECT_TRUE(ticks.takeDueTick(kStart + 800ms)) << "a shorter interval already passed ticks at once";
  EXPECT_FALSE(ticks.takeDueTick(kStart + 800ms));
}

TEST(TickSchedule, AnIntervalBelowZeroIsRefused) {
  TickSchedule ticks(500, kStart);
  EXPECT_THROW(ticks.setInterval(-1, kStart), std::invalid_argument);
  EXPECT_EQ(ticks.interval(), 500);
}

// The event loop waits in whole milliseconds, rounded up, and every wake-up and tick costs a
// little time. At a 1 ms interval the grid must still give about a thousand ticks a second.
TEST(TickSchedule, WholeMillisecondWaitsKeepAThousandTicksASecondAtOneMillisecond) {
  for (const auto overhead : {10us, 70us, 300us, 600us}) {
    TickSchedule ticks(1, kStart);
    TimePoint now = kStart;
    int tickCount = 0;
    while (now < kStart + 1s) {
      const int timeout = viewer::waitTimeoutMilliseconds(ticks.nextDeadline(), now);
      now += std::chrono::milliseconds(timeout) + overhead;
      if (ticks.takeDueTick(now)) ++tickCount;
    }
    EXPECT_GE(tickCount, 990) << "with " << overhead.count() << " us lost per loop turn";
    EXPECT_LE(tickCount, 1001) << "with " << overhead.count() << " us lost per loop turn";
  }
}

}  // namespace
