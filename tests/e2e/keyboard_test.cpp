// Characters typed to the viewer, with the pointer off its window.
#include <X11/keysym.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "viewer_session.h"

namespace e2e {
namespace {

using ::testing::ElementsAre;

// A key and the frames it turns the crank by.
struct KeyRow {
  KeySym key;
  int frames;
};

TEST(Keyboard, WhenHaltedEachStepKeyMovesOneFrameAndTheCrankStaysHalted) {
  ViewerSession session;
  ASSERT_TRUE(session.waitForStartupRun()) << session.screenshotNote("step-keys");
  const std::optional<int> halted = session.haltCrank();
  ASSERT_TRUE(halted) << "the crank did not halt after \".\"";
  int expected = *halted;
  for (const KeyRow& row : {KeyRow{XK_period, 1}, KeyRow{XK_slash, -1}, KeyRow{XK_asterisk, 1},
                            KeyRow{XK_KP_Divide, -1}}) {
    session.input().type(row.key);
    expected = pictureSteppedBy(expected, row.frames);
    EXPECT_EQ(session.watch().waitUntilSteady(kSteady, kFewTicks), expected)
        << "after " << XKeysymToString(row.key);
  }
}

TEST(Keyboard, RunKeysMoveTwoFramesAtTheNextTickThenOneFramePerTick) {
  ViewerSession session;
  ASSERT_TRUE(session.waitForStartupRun()) << session.screenshotNote("run-keys");
  for (const KeyRow& row : {KeyRow{XK_comma, 1}, KeyRow{XK_minus, -1}, KeyRow{XK_plus, 1},
                            KeyRow{XK_KP_Subtract, -1}}) {
    const std::optional<int> halted = session.haltCrank();
    ASSERT_TRUE(halted) << "the crank did not halt before " << XKeysymToString(row.key);
    session.input().type(row.key);
    const int start = *halted;
    EXPECT_THAT(picturesOf(session.watch().sightings(4, kFewTicks)),
                ElementsAre(start, pictureSteppedBy(start, 2 * row.frames),
                            pictureSteppedBy(start, 3 * row.frames),
                            pictureSteppedBy(start, 4 * row.frames)))
        << "after " << XKeysymToString(row.key);
  }
}

TEST(Keyboard, SpaceShowsTheStillViewAndAnyCharacterAfterItResumesFromPositionSix) {
  ViewerSession session;
  ASSERT_TRUE(session.waitForStartupRun()) << session.screenshotNote("still-view");
  for (const KeySym leave : {KeySym{XK_space}, KeySym{XK_a}, KeySym{XK_Return}}) {
    session.input().type(XK_space);
    ASSERT_EQ(session.watch().waitUntilSteady(kSteady, kFewTicks), 0)
        << "the still view did not stay before " << XKeysymToString(leave);
    session.input().type(leave);
    // Each tick of the still view parks the position at 6; the run goes on from there.
    EXPECT_THAT(picturesOf(session.watch().sightings(3, kFewTicks)), ElementsAre(0, 8, 9))
        << "after " << XKeysymToString(leave);
  }
}

TEST(Keyboard, EscapeEndsTheProgramWithExitCodeZero) {
  ViewerSession session;
  ASSERT_TRUE(session.waitForStartupRun()) << session.screenshotNote("escape");
  session.input().type(XK_Escape);
  EXPECT_EQ(session.viewer().waitForExit(kFewTicks), 0);
}

}  // namespace
}  // namespace e2e
