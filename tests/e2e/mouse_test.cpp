// The mouse over the viewer's window: drive mode and the double-click.
#include <X11/keysym.h>

#include <gtest/gtest.h>

#include "viewer_session.h"

namespace e2e {
namespace {

// A pointer move by (dx, dy) pixels in drive mode and the frames it turns the crank by.
struct DriveMove {
  int dx;
  int dy;
  int frames;
};

TEST(Mouse, AfterAClickEachMoveStepsOneFrameForwardRightOrDownAndBackLeftOrUp) {
  ViewerSession session;
  ASSERT_TRUE(session.waitForStartupRun()) << session.screenshotNote("drive");
  // Halted first, so that the 1 ms interval the first move over the window sets moves nothing.
  const std::optional<int> halted = session.haltCrank(XK_period);
  ASSERT_TRUE(halted) << "the crank did not halt after \".\"";
  ScreenPoint pointer = session.windowCentre();
  session.input().movePointerTo(pointer.x, pointer.y);
  session.input().click();
  int expected = *halted;
  for (const DriveMove& move : {DriveMove{12, 0, 1}, DriveMove{-12, 0, -1}, DriveMove{0, 12, 1},
                                DriveMove{0, -12, -1}}) {
    pointer = {pointer.x + move.dx, pointer.y + move.dy};
    session.input().movePointerTo(pointer.x, pointer.y);
    expected = pictureSteppedBy(expected, move.frames);
    EXPECT_EQ(session.watch().waitUntilSteady(kSteady, kFewTicks), expected)
        << "after a move by (" << move.dx << ", " << move.dy << ")";
  }
}

TEST(Mouse, DoubleClickEndsTheProgramWithExitCodeZero) {
  ViewerSession session;
  ASSERT_TRUE(session.waitForStartupRun()) << session.screenshotNote("double-click");
  const ScreenPoint centre = session.windowCentre();
  session.input().movePointerTo(centre.x, centre.y);
  session.input().doubleClick();
  EXPECT_EQ(session.viewer().waitForExit(kFewTicks), 0);
}

}  // namespace
}  // namespace e2e
