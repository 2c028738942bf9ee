#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animation_window.h"
#include "fake_runtime.h"

namespace {

using testing_support::FakeRuntime;
using viewer::AnimationWindow;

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
  // Fields that activation must not touch, given values it would not set.
  window.m = 1;
  window.nm = 1;
  window.spe = 1;
  window.n1 = 3;
  window.XYold = 4.5F;
  window.OnActivate();

  EXPECT_EQ(window.l, 6);
  EXPECT_EQ(window.n, 1);
  EXPECT_EQ(window.hl, 0);
  EXPECT_EQ(window.v1, 19);
  EXPECT_EQ(window.v2, 20);
  EXPECT_EQ(window.m, 1);
  EXPECT_EQ(window.mm, 0);
  EXPECT_EQ(window.nm, 1);
  EXPECT_EQ(window.spe, 1);
  EXPECT_EQ(window.n1, 3);
  EXPECT_EQ(window.XYold, 4.5F);
  EXPECT_EQ(runtime.intervalsSet, 0);
  EXPECT_EQ(runtime.interval, 500);
}

TEST(Activation, TicksInsideTheYieldsMoveNothingAndLeaveTheStillViewShowing) {
  FakeRuntime runtime;
  AnimationWindow window(runtime);
  std::vector<int> shownInYields;
  runtime.onYield = [&] {
    window.OnTimerTick();
    shownInYields.push_back(runtime.shownHolder());
    EXPECT_FALSE(runtime.visible);
    EXPECT_EQ(window.l, 0);
    EXPECT_EQ(window.n, 0);
    EXPECT_EQ(window.v2, 0);
  };
  window.OnActivate();

  EXPECT_EQ(shownInYields, std::vector<int>(20, 1));
  EXPECT_EQ(runtime.shownHolder(), 0);
  EXPECT_EQ(window.l, 6);
  EXPECT_EQ(window.n, 1);
  EXPECT_EQ(window.m, 0);
  EXPECT_EQ(window.mm, 0);
}

TEST(Activation, ATickBeforeActivationGivesTheEmptyEntryAndChangesNothing) {
  FakeRuntime runtime;
  AnimationWindow window(runtime);
  window.OnTimerTick();
  EXPECT_EQ(runtime.calls, std::vector<std::string>{"picture -1"});
  EXPECT_EQ(runtime.shown, nullptr);
  EXPECT_EQ(window.l, 0);
  EXPECT_EQ(window.n, 0);
}

}  // namespace
