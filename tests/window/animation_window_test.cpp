/*
 * Checks that activating a new AnimationWindow on a FakeRuntime sets the start-up run fields and
 * leaves holder 0 showing in a visible area.
 */
#include "animation_window.h"

#include <gtest/gtest.h>

#include "fake_runtime.h"

namespace {

using testing_support::FakeRuntime;
using viewer::AnimationWindow;

TEST(Activation, LeavesTheStartUpRunWithTheStillViewShowing) {
  FakeRuntime runtime;
  AnimationWindow window(runtime);
  window.OnActivate();
  EXPECT_EQ(window.l, 6);
  EXPECT_EQ(window.n, 1);
  EXPECT_EQ(window.v1, 19);
  EXPECT_EQ(window.v2, 20);
  EXPECT_EQ(FakeRuntime::holderOf(runtime.shown), 0);
  EXPECT_TRUE(runtime.visible);
}

}  // namespace
