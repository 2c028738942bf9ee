// The viewer as it comes up: its window, the still view, and the start-up run.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "viewer_session.h"

namespace e2e {
namespace {

using ::testing::ElementsAre;

TEST(Startup, WindowHasItsCaptionAndAClientAreaOfOnePictureCentredOnTheScreen) {
  ViewerSession session;
  EXPECT_EQ(windowCaption(session.display(), session.window()), kCaption);
  const WindowGeometry& window = session.geometry();
  EXPECT_EQ(window.width, 1000);
  EXPECT_EQ(window.height, 460);
  EXPECT_NEAR(window.x, (ViewerSession::kScreenWidth - window.width) / 2, 1);
  EXPECT_NEAR(window.y, (ViewerSession::kScreenHeight - window.height) / 2, 1);
}

TEST(Startup, ShowsTheStillViewThenOnePicturePerTickFromPositionSeven) {
  ViewerSession session;
  // Pictures that match no file (a window not painted yet) are passed over, so a still view
  // drawn wrongly shows up as a sequence that does not begin with 0.
  const std::vector<Sighting> seen = session.watch().sightings(4, kFewTicks);
  ASSERT_THAT(picturesOf(seen), ElementsAre(0, 8, 9, 10)) << session.screenshotNote("startup");
  // Only a bound that a 1 ms timer would break: two ticks of 500 ms between 8 and 10.
  EXPECT_GE(seen[3].firstSeen - seen[1].firstSeen, milliseconds(500));
}

}  // namespace
}  // namespace e2e
