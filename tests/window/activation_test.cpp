#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animation_window.h"
#include "fake_runtime.h"
#include "window_fields.h"

namespace {

using testing_support::FakeRuntime;
using testing_support::fieldsOf;
using testing_support::WindowFields;
using viewer::AnimationWindow;

// The state activation leaves on a new window: the start-up run from position 6.
const WindowFields kStartUpRun{.l = 6, .n = 1, .v1 = 19, .v2 = 20};

std::vector<std::string> expectedActivationCalls() {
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
  // Every field given a value activation would not give it, so each one it sets shows.
  window.l = 3;
  window.n = -2;
  window.m = 1;
  window.n1 = 3;
  window.mm1 = 1;
  window.nm = 1;
  window.spe = 1;
  window.hl = 1;
  window.v1 = 5;
  window.v2 = 7;
  window.XYold = 4.5F;
  WindowFields expected = fieldsOf(window);
  expected.l = 6;
  expected.n = 1;
  expected.hl = 0;
  expected.v1 = 19;
  expected.v2 = 20;
  window.OnActivate();

  EXPECT_EQ(fieldsOf(window), expected);
  EXPECT_TRUE(runtime.intervals.empty()) << "activation leaves the timer's interval alone";
}

TEST(Activation, TicksInsideTheYieldsMoveNothingAndLeaveTheStillViewShowing) {
  FakeRuntime runtime;
  AnimationWindow window(runtime);
  std::vector<int> shownInYields;
  runtime.onYield = [&] {
    window.OnTimerTick();
    shownInYields.push_back(runtime.shownHolder());
    EXPECT_FALSE(runtime.visible);
    EXPECT_EQ(fieldsOf(window), WindowFields{}) << "a tick in a yield changes no field";
  };
  window.OnActivate();

  EXPECT_EQ(shownInYields, std::vector<int>(20, 1));
  EXPECT_TRUE(runtime.visible);
  EXPECT_EQ(runtime.shownHolder(), 0);
  EXPECT_EQ(fieldsOf(window), kStartUpRun);
}

TEST(Activation, ATickBeforeActivationGivesTheEmptyEntryAndChangesNothing) {
  FakeRuntime runtime;
  AnimationWindow window(runtime);
  window.OnTimerTick();
  EXPECT_EQ(runtime.calls, std::vector<std::string>{"picture -1"});
  EXPECT_EQ(runtime.shown, nullptr);
  EXPECT_EQ(fieldsOf(window), WindowFields{});
}

}  // namespace
