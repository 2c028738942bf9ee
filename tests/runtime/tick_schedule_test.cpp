#include "tick_schedule.h"

#include <gtest/gtest.h>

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

TEST(TickSchedule, ALateTickLeavesTheNextOnItsGrid) {
  TickSchedule ticks(10, kStart);
  ASSERT_TRUE(ticks.takeDueTick(kStart + 13ms));
  EXPECT_EQ(ticks.nextDeadline(), kStart + 20ms);
}

TEST(TickSchedule, ATickMissedByLessThanTwoIntervalsFollowsAtOnce) {
  TickSchedule ticks(10, kStart);
  ASSERT_TRUE(ticks.takeDueTick(kStart + 25ms));
  EXPECT_TRUE(ticks.takeDueTick(kStart + 25ms));
  EXPECT_FALSE(ticks.takeDueTick(kStart + 25ms));
  EXPECT_EQ(ticks.nextDeadline(), kStart + 30ms);
}

TEST(TickSchedule, FallingFarBehindGivesOneTickNotABurst) {
  TickSchedule ticks(1, kStart);
  const TimePoint late = kStart + 250ms;
  EXPECT_TRUE(ticks.takeDueTick(late));
  EXPECT_FALSE(ticks.takeDueTick(late));
  EXPECT_EQ(ticks.nextDeadline(), late + 1ms) << "the grid starts again from the late tick";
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
