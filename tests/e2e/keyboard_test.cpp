// Characters typed to the viewer, with the pointer off its window.
#include <X11/keysym.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "viewer_session.h"

namespace e2e {
namespace {

using ::testing::AnyOf;
using ::testing::ElementsAre;
using ::testing::Optional;

// A key and the frames it turns the crank by.
struct KeyRow {
  KeySym key;
  int frames;
};

TEST(Keyboard, WhenHaltedEachStepKeyMovesOneFrameAndTheCrankStaysHalted) {
  ViewerSession session;
  ASSERT_TRUE(session.waitForStartupRun()) << session.screenshotNote("step-keys");
  const std::optional<int> halted = session.haltCrank(XK_period);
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

// A key that sets the crank running, the frames each tick turns it by, and a step key of the
// other direction, which must stop the run where it stands rather than step.
struct RunRow {
  KeySym run;
  int frames;
  KeySym halt;
};

TEST(Keyboard, RunKeysMoveTwoFramesAtTheNextTickThenOnePerTickAndStepKeysStopThemInPlace) {
  ViewerSession session;
  ASSERT_TRUE(session.waitForStartupRun()) << session.screenshotNote("run-keys");
  std::optional<int> halted = session.haltCrank(XK_period);
  for (const RunRow& row :
       {RunRow{XK_comma, 1, XK_slash}, RunRow{XK_minus, -1, XK_period},
        RunRow{XK_plus, 1, XK_KP_Divide}, RunRow{XK_KP_Subtract, -1, XK_asterisk}}) {
    ASSERT_TRUE(halted) << "the crank did not halt before " << XKeysymToString(row.run);
    const int start = *halted;
    session.input().type(row.run);
    const std::vector<Sighting> seen = session.watch().changesFrom(start, 3, kFewTicks);
    ASSERT_THAT(picturesOf(seen), ElementsAre(pictureSteppedBy(start, 2 * row.frames),
                                              pictureSteppedBy(start, 3 * row.frames),
                                              pictureSteppedBy(start, 4 * row.frames)))
        << "after " << XKeysymToString(row.run);
    // A tick may still come between the last picture seen and the key.
    const int last = seen.back().picture;
    halted = session.haltCrank(row.halt);
    EXPECT_THAT(halted, Optional(AnyOf(last, pictureSteppedBy(last, row.frames))))
        << "after " << XKeysymToString(row.halt);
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
    EXPECT_THAT(picturesOf(session.watch().changesFrom(0, 2, kFewTicks)), ElementsAre(8, 9))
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
