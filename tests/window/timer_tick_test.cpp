/*
 * Checks what a timer tick does to the position l, the command n and the flags m and mm. A table
 * of 24 cases covers each command in each motion state, and a few tests follow the picture across
 * several ticks. The runtime shows entry l + 1, so l 19 shows 20 and l 0 shows 1. In the still
 * view (spe 1), l is parked at 6 and entry 0 is shown. Each case starts from a fresh
 * ActivatedWindow whose motion is set with setMotion.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "activated_window.h"

namespace {

using testing_support::ActivatedWindow;

// Fields follow setMotion's argument order: l, n, m, mm.
struct Motion {
  int l, n, m, mm;
};

struct TickCase {
  const char* what;
  int spe;
  Motion before;
  Motion after;
  // For example, l 7 shows 8 and l 0 shows 1; in the still view it is always 0.
  int entryShown;
};

// What one tick does to each command in each motion state.
const std::array<TickCase, 24> kTickCases = {{
    {"start-up run steps forward", 0, {6, 1, 0, 0}, {7, 1, 0, 0}, 8},
    {"running forward wraps 19 to 0", 0, {19, 1, 0, 1}, {0, 1, 0, 1}, 1},
    {"running backward wraps 0 to 19", 0, {0, 1, 1, 0}, {19, 1, 1, 0}, 20},
    {"halted stays", 0, {4, 0, 0, 0}, {4, 0, 0, 0}, 5},
    {"3 when halted moves two and runs forward", 0, {18, 3, 0, 0}, {0, 1, 0, 1}, 1},
    {"3 at 19 wraps to 1", 0, {19, 3, 0, 0}, {1, 1, 0, 1}, 2},
    {"3 while running backward turns round", 0, {5, 3, 1, 0}, {7, 1, 0, 1}, 8},
    {"-1 at 1 wraps to 19", 0, {1, -1, 0, 0}, {19, 1, 1, 0}, 20},
    {"-1 at 0 wraps to 18", 0, {0, -1, 0, 0}, {18, 1, 1, 0}, 19},
    {"-1 while running forward turns round", 0, {5, -1, 0, 1}, {3, 1, 1, 0}, 4},
    {"2 when halted at 19 steps to 0", 0, {19, 2, 0, 0}, {0, 0, 0, 0}, 1},
    {"-2 when halted at 0 steps to 19", 0, {0, -2, 0, 0}, {19, 0, 0, 0}, 20},
    {"2 in the start-up run steps forward and halts", 0, {6, 2, 0, 0}, {7, 0, 0, 0}, 8},
    {"-2 in the start-up run steps back and halts", 0, {6, -2, 0, 0}, {5, 0, 0, 0}, 6},
    {"2 while running forward halts in place", 0, {5, 2, 0, 1}, {5, 0, 0, 0}, 6},
    {"2 while running backward halts in place", 0, {5, 2, 1, 0}, {5, 0, 0, 0}, 6},
    {"-2 while running forward halts in place", 0, {5, -2, 0, 1}, {5, 0, 0, 0}, 6},
    {"-2 while running backward halts in place", 0, {0, -2, 1, 0}, {0, 0, 0, 0}, 1},
    {"still view parks at 6 and keeps the run", 1, {10, 1, 0, 1}, {6, 1, 0, 1}, 0},
    {"still view keeps running backward", 1, {10, 1, 1, 0}, {6, 1, 1, 0}, 0},
    {"still view takes a 3 and parks", 1, {10, 3, 0, 0}, {6, 1, 0, 1}, 0},
    {"still view with 2 halts at 6", 1, {6, 2, 0, 1}, {6, 0, 0, 0}, 0},
    {"still view with -2 halts at 6", 1, {12, -2, 0, 0}, {6, 0, 0, 0}, 0},
    {"still view while halted", 1, {3, 0, 0, 0}, {6, 0, 0, 0}, 0},
}};

TEST(TimerTick, CarriesOutEachCommandInEachMotionState) {
  for (const TickCase& row : kTickCases) {
    ActivatedWindow fixture;
    fixture.setMotion(row.before.l, row.before.n, row.before.m, row.before.mm);
    // spe is written directly after setMotion, and the tick must leave it unchanged.
    fixture.window.spe = static_cast<std::int16_t>(row.spe);
    fixture.window.OnTimerTick();

    const auto& w = fixture.window;
    EXPECT_EQ(w.l, row.after.l) << row.what;
    EXPECT_EQ(w.n, row.after.n) << row.what;
    EXPECT_EQ(w.m, row.after.m) << row.what;
    EXPECT_EQ(w.mm, row.after.mm) << row.what;
    EXPECT_EQ(fixture.runtime.shownHolder(), row.entryShown) << row.what;
    EXPECT_EQ(w.spe, row.spe) << row.what;
  }
}

// A fresh window starts the run at l 6 with n 1, so the first tick shows 8. l then wraps from 19
// to 0, which shows 20 and then 1.
TEST(TimerTick, StartUpRunShowsEightOnwardAndWrapsFromTwentyToOne) {
  ActivatedWindow fixture;
  EXPECT_EQ(fixture.entriesShownByTicks(15),
            (std::vector<int>{8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 1, 2}));
}

// Three halted ticks and two still-view ticks must give five pictures, even though the shown entry
// never changes.
TEST(TimerTick, GivesThePictureOnEveryTickEvenWhenItDoesNotChange) {
  ActivatedWindow fixture;
  fixture.setMotion(4, 0, 0, 0);
  fixture.entriesShownByTicks(3);
  fixture.window.spe = 1;
  fixture.entriesShownByTicks(2);
  EXPECT_EQ(fixture.runtime.picturesGiven, 5);
}

// The still view leaves l at 6, and the next tick steps by the kept motion. Forward gives l 7
// (entry 8), backward gives l 5 (entry 6), and halted stays at l 6 (entry 7).
TEST(TimerTick, LeavingTheStillViewGoesOnFromPositionSix) {
  struct Row {
    const char* what;
    Motion motion;
    int entryAfter;
  };
  const Row rows[] = {
      {"running forward", {10, 1, 0, 1}, 8},
      {"start-up run", {10, 1, 0, 0}, 8},
      {"running backward", {10, 1, 1, 0}, 6},
      {"halted", {10, 0, 0, 0}, 7},
  };
  for (const Row& row : rows) {
    ActivatedWindow fixture;
    fixture.setMotion(row.motion.l, row.motion.n, row.motion.m, row.motion.mm);
    fixture.window.spe = 1;
    EXPECT_EQ(fixture.entriesShownByTicks(3), (std::vector<int>{0, 0, 0})) << row.what;
    fixture.window.spe = 0;
    EXPECT_EQ(fixture.entriesShownByTicks(1), std::vector<int>{row.entryAfter}) << row.what;
  }
}

// A 3 at l 10 jumps to l 12 (entry 13) and then runs forward one frame per tick, to 14 and 15. A
// -1 set at l 14 jumps back to l 12 (entry 13) and then runs backward, to 12 and 11.
TEST(TimerTick, CommandsAfterTheFirstTickMoveOneFramePerTick) {
  ActivatedWindow fixture;
  fixture.setMotion(10, 3, 0, 0);
  EXPECT_EQ(fixture.entriesShownByTicks(3), (std::vector<int>{13, 14, 15}));
  fixture.window.n = -1;
  EXPECT_EQ(fixture.entriesShownByTicks(3), (std::vector<int>{13, 12, 11}));
}

}  // namespace
