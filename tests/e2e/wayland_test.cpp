// The viewer on a Wayland desktop, weston's, with no X display for it.
#include <X11/keysym.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "picture_catalogue.h"
#include "picture_watch.h"
#include "viewer_session.h"
#include "weston_display.h"

namespace e2e {
namespace {

using ::testing::ElementsAre;

// The viewer started on weston and its window found by the still view it shows first.
class Wayland : public ::testing::Test {
 protected:
  void SetUp() override {
    viewer_ = std::make_unique<ChildProcess>(viewerCommand(weston_.clientEnvironment()),
                                             ChildProcess::ErrorOutput::kKept);
    window_ = weston_.waitForImage(catalogue_.picture(0), kFewTicks);
    ASSERT_TRUE(window_) << "the still view did not show; " << weston_.screenshotNote("wayland")
                         << "; the viewer wrote: " << viewer_->errorOutput();
    watch_ = std::make_unique<PictureWatch>(weston_.hostDisplay(), weston_.outputWindow(),
                                            catalogue_, window_);
  }

  // A point over the window's middle, on the host's screen.
  ScreenPoint windowCentre() const {
    const WindowGeometry output =
        windowGeometry(weston_.hostDisplay(), weston_.outputWindow()).value_or(WindowGeometry{});
    return {output.x + window_->x + window_->width / 2,
            output.y + window_->y + window_->height / 2};
  }

  WestonDisplay weston_{1000, 460};
  const PictureCatalogue catalogue_{VARNOK_PICTURE_DIR};
  std::unique_ptr<ChildProcess> viewer_;
  std::optional<GrabArea> window_;
  std::unique_ptr<PictureWatch> watch_;
};

TEST_F(Wayland, ShowsTheStillViewThenTheSideSectionsAndTakesKeys) {
  // The run goes on from position 7, one picture per tick.
  ASSERT_THAT(picturesOf(watch_->changesFrom(0, 3, kFewTicks)), ElementsAre(8, 9, 10));
  weston_.input().type(XK_space);
  EXPECT_EQ(watch_->waitUntilSteady(kSteady, kFewTicks), 0) << "after a space";
  weston_.input().type(XK_a);
  EXPECT_THAT(picturesOf(watch_->changesFrom(0, 2, kFewTicks)), ElementsAre(8, 9))
      << "after \"a\"";
}

TEST_F(Wayland, AClickAndAMoveStepTheCrankAndADoubleClickEndsTheProgram) {
  ASSERT_TRUE(watch_->waitForPicture(8, kFewTicks));
  weston_.input().type(XK_period);
  const std::optional<int> halted = watch_->waitUntilSteady(kSteady, kFewTicks);
  ASSERT_TRUE(halted) << "the crank did not halt after \".\"";
  const ScreenPoint centre = windowCentre();
  weston_.input().movePointerTo(centre.x, centre.y);
  weston_.input().click();
  // Straight on to the panel after it: no move comes from off the window, and weston's pointer
  // hides none of it there.
  weston_.input().movePointerTo(centre.x + 12, centre.y);
  weston_.parkPointerOnPanel();
  EXPECT_EQ(watch_->waitUntilSteady(kSteady, kFewTicks), pictureSteppedBy(*halted, 1))
      << "after a move right in drive mode";
  weston_.input().movePointerTo(centre.x, centre.y);
  weston_.input().doubleClick();
  EXPECT_EQ(viewer_->waitForExit(kFewTicks), 0);
}

}  // namespace
}  // namespace e2e
