/*
 * Checks what OnActivate does to a new AnimationWindow on a FakeRuntime: the calls it makes in
 * order, the frame table it fills, which fields it sets and which it keeps, and what ticks do
 * before and during activation. fieldsOf and setFields read and write the window's fields as one
 * WindowFields value, so whole states can be compared at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animation_window.h"
#include "fake_runtime.h"
#include "window_fields.h"

namespace {

using testing_support::FakeRuntime;
using testing_support::fieldsOf;
using testing_support::setFields;
using testing_support::WindowFields;
using viewer::AnimationWindow;

// The state activation leaves on a new window: the start-up run from position 6.
const WindowFields kStartUpRun{.l = 6, .n = 1, .v1 = 19, .v2 = 20};

std::vector<std::string> expectedActivationCalls() {
  // Show, take holder 0, show its picture, hide; then holders 1 to 20 are each taken with a yield
  // after them; finally picture 0 is shown again and the area made visible.
  std::vector<std::string> calls = {"show", "take 0", "picture 0", "hide"};
  for (int holder = 1; holder <= 20; ++holder) {
    calls.push_back("take " + std::to_string(holder));
    calls.push_back("yield");
  }
  calls.insert(calls.end(), {"picture 0", "show"});
  return calls;
}

TEST(Activation, FillsTheTableWithTwentyYieldsThenShowsTheStillView) {
  FakeRuntime runtime;
  AnimationWindow window(runtime);
  window.OnActivate();

  EXPECT_EQ(runtime.calls, expectedActivationCalls());
  for (int i = 0; i < AnimationWindow::kFrameCount; ++i) {
    EXPECT_EQ(window.frames[static_cast<std::size_t>(i)], FakeRuntime::holderRef(i)) << "entry " << i;
  }
  EXPECT_TRUE(runtime.visible);
  EXPECT_EQ(runtime.shownHolder(), 0);
}

TEST(Activation, SetsTheStartUpRunAndLeavesEverythingElseAlone) {
  FakeRuntime runtime;
  AnimationWindow window(runtime);
  // Values activation would not give, so that each field it sets, and each it keeps, shows.
  setFields(window, {.l = 3, .n = -2, .m = 1, .n1 = 3, .mm1 = 1, .nm = 1, .spe = 1, .hl = 1,
                     .v1 = 5, .v2 = 7, .XYold = 4.5F});
  window.OnActivate();

  EXPECT_EQ(fieldsOf(window), (WindowFields{.l = 6, .n = 1, .m = 1, .n1 = 3, .mm1 = 1, .nm = 1,
                                            .spe = 1, .hl = 0, .v1 = 19, .v2 = 20, .XYold = 4.5F}))
      << "n, hl, l, v1 and v2 set for the start-up run, the others kept";
  EXPECT_TRUE(runtime.intervals.empty()) << "activation leaves the timer's interval alone";
}

TEST(Activation, TicksInsideTheYieldsMoveNothingAndLeaveTheStillViewShowing) {
  FakeRuntime runtime;
  AnimationWindow window(runtime);
  std::vector<int> shownInYields;
  // Runs inside each of the twenty yields, while the area is hidden and the table is still being
  // filled.
  runtime.onYield = [&] {
    window.OnTimerTick();
    shownInYields.push_back(runtime.shownHolder());
    EXPECT_FALSE(runtime.visible);
    EXPECT_EQ(fieldsOf(window), WindowFields{}) << "a tick in a yield changes no field";
  };
  window.OnActivate();

  // Every tick inside a yield shows entry 1, twenty times, yet no field moves until activation
  // ends.
  EXPECT_EQ(shownInYields, std::vector<int>(20, 1));
  EXPECT_TRUE(runtime.visible);
  EXPECT_EQ(runtime.shownHolder(), 0);
  EXPECT_EQ(fieldsOf(window), kStartUpRun);
}

TEST(Activation, ATickBeforeActivationGivesTheEmptyEntryAndChangesNothing) {
  FakeRuntime runtime;
  AnimationWindow window(runtime);
  window.OnTimerTick();
  // The table is still empty, so the tick hands over an empty reference: holder -1, and shown
  // stays null.
  EXPECT_EQ(runtime.calls, std::vector<std::string>{"picture -1"});
  EXPECT_EQ(runtime.shown, nullptr);
  EXPECT_EQ(fieldsOf(window), WindowFields{});
}

}  // namespace
