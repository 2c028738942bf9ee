#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "activated_window.h"
#include "window_fields.h"

namespace {

using testing_support::ActivatedWindow;
using testing_support::fieldsOf;
using testing_support::QuitCalled;
using testing_support::WindowFields;

// The picture area's user scale: 14.955 units across its 1017 pixels, 14.925 down its 769.
float unitsAcross(int pixels) { return static_cast<float>(pixels * 14.955 / 1017.0); }
float unitsDown(int pixels) { return static_cast<float>(pixels * 14.925 / 769.0); }

struct Point {
  float x, y;  // user-scale units
};
Point pixel(int px, int py) { return {unitsAcross(px), unitsDown(py)}; }

void moveTo(viewer::AnimationWindow& window, Point point) {
  window.OnPictureMouseMove(0, 0, point.x, point.y);
}
void moveToPixel(viewer::AnimationWindow& window, int px, int py) { moveTo(window, pixel(px, py)); }

TEST(SpeedMode, EveryMoveSetsTheIntervalFromTheProductRoundedHalfToEven) {
  struct Row {
    float x, y;
    int interval;
  };
  const Row rows[] = {
      {0.0F, 0.0F, 1},          // top-left corner: exactly 1
      {0.0F, 14.925F, 1},       // left edge
      {14.955F, 14.925F, 1},    // bottom-right corner of the whole area: 1.446
      {14.71F, 8.93F, 1},       // bottom-right of the visible part
      {10.0F, 25.0F, 2},        // x * y = 250: 1.5 goes to 2
      {30.0F, 25.0F, 2},        // 750: 2.5 goes to 2
      {35.0F, 25.0F, 3},        // 875: 2.75
      {-10.0F, 25.0F, 0},       // -250: 0.5 goes to 0, which stops the ticks
      {-30.0F, 25.0F, 0},       // -750: -0.5 goes to 0
      {-40.0F, 25.0F, 0},       // -1000: -1, which no timer takes, stops the ticks as 0 does
      {25.0F, -400.0F, 0},      // far above and to the right while dragging
      {500.0F, 500.0F, 501},    // far right of and below the area
      // Pixel (2362, 2596) during a drag, as the user scale gives it: 4.50000017 goes to 5,
      // where a product formed in single precision would come to 4.5 and go to 4.
      {34.7332458F, 50.3840065F, 5},
  };
  ActivatedWindow fixture;
  std::vector<std::int32_t> intervals;
  for (const Row& row : rows) {
    fixture.window.OnPictureMouseMove(0, 0, row.x, row.y);
    intervals.push_back(row.interval);
    EXPECT_EQ(fixture.runtime.intervals, intervals) << "x " << row.x << " y " << row.y
        << ": every move sets the interval, also to the value it already has";
    EXPECT_EQ(fixture.window.XYold, row.x + row.y);
  }
  EXPECT_EQ(fixture.window.n, 1) << "a move in speed mode leaves the motion alone";
}

TEST(SpeedMode, ButtonsAndShiftPlayNoPart) {
  ActivatedWindow fixture;
  fixture.window.OnPictureMouseMove(1, 1, 30.0F, 25.0F);
  fixture.window.OnPictureMouseMove(2, 3, 1.0F, 1.0F);
  EXPECT_EQ(fixture.runtime.intervals, (std::vector<std::int32_t>{2, 1}));
}

TEST(DriveMode, AMoveStepsByHowXPlusYChanged) {
  struct Row {
    const char* what;
    Point from, to;
    int command;
  };
  const Row rows[] = {
      {"right", pixel(500, 300), pixel(510, 300), 2},
      {"left", pixel(500, 300), pixel(490, 300), -2},
      {"down", pixel(500, 300), pixel(500, 310), 2},
      {"up", pixel(500, 300), pixel(500, 290), -2},
      {"still: equal sums count as forward", pixel(500, 300), pixel(500, 300), 2},
      {"up and right by as many pixels", pixel(500, 300), pixel(510, 290), -2},
      {"down and left by as many pixels", pixel(500, 300), pixel(490, 310), 2},
      {"far outside during a drag", pixel(500, 300), pixel(-5000, -9000), -2},
      // In double precision 0.1f + 0.2f lies below 0.3f; rounded to a float it equals it.
      {"sums equal in single precision", {0.3F, 0.0F}, {0.1F, 0.2F}, 2},
  };
  for (const Row& row : rows) {
    ActivatedWindow fixture;
    fixture.window.OnPictureClick();
    moveTo(fixture.window, row.from);
    moveTo(fixture.window, row.to);
    EXPECT_EQ(fixture.window.n, row.command) << row.what;
    EXPECT_TRUE(fixture.runtime.intervals.empty()) << row.what << ": drive mode sets no interval";
  }
}

TEST(DriveMode, FirstMoveComparesWithTheLastMoveBeforeTheClick) {
  ActivatedWindow fixture;
  fixture.window.OnPictureMouseMove(0, 0, 3.0F, 4.0F);
  fixture.window.OnPictureClick();
  fixture.window.OnPictureMouseMove(0, 0, 2.0F, 4.0F);
  EXPECT_EQ(fixture.window.n, -2);

  ActivatedWindow fresh;  // with no move since start the previous sum is 0
  fresh.window.OnPictureClick();
  moveToPixel(fresh.window, 0, 0);
  EXPECT_EQ(fresh.window.n, 2);
}

TEST(DriveMode, AMoveReplacesAKeyCommandNoTickHasTaken) {
  ActivatedWindow fixture;
  fixture.window.OnPictureClick();
  fixture.window.OnPictureKeyPress(',');
  moveToPixel(fixture.window, 10, 10);
  EXPECT_EQ(fixture.window.n, 2);
}

TEST(DriveMode, LeavingPutsBackTheMotionDriveModeBeganWith) {
  ActivatedWindow fixture;
  auto& w = fixture.window;
  fixture.setMotion(4, 1, 0, 1);  // running forward
  w.OnPictureClick();
  EXPECT_EQ(fixture.entriesShownByTicks(1), std::vector<int>{6}) << "entering drive mode changes no motion";
  moveToPixel(w, 100, 100);
  EXPECT_EQ(fixture.entriesShownByTicks(1), std::vector<int>{6}) << "the running crank stops where it stands";
  moveToPixel(w, 90, 100);
  EXPECT_EQ(fixture.entriesShownByTicks(2), (std::vector<int>{5, 5})) << "one frame back, then halted";
  w.OnPictureClick();
  EXPECT_EQ(w.nm, 0);
  EXPECT_EQ(w.n, 1);
  EXPECT_EQ(w.mm, 1);
  EXPECT_EQ(w.m, 0);
  EXPECT_EQ(fixture.entriesShownByTicks(2), (std::vector<int>{6, 7})) << "runs forward from where drive mode left it";
}

TEST(DriveMode, ARestoredThreeIsCarriedOutAgain) {
  ActivatedWindow fixture;
  auto& w = fixture.window;
  fixture.setMotion(4, 3, 0, 0);
  w.OnPictureClick();
  EXPECT_EQ(fixture.entriesShownByTicks(1), std::vector<int>{7});
  moveToPixel(w, 0, 0);
  moveToPixel(w, 0, 0);
  EXPECT_EQ(fixture.entriesShownByTicks(1), std::vector<int>{7});
  w.OnPictureClick();
  EXPECT_EQ(fixture.entriesShownByTicks(1), std::vector<int>{9});
}

TEST(DriveMode, KeysAndTicksDuringDriveModeDoNotTouchTheSavedMotion) {
  ActivatedWindow fixture;
  auto& w = fixture.window;
  fixture.setMotion(4, 1, 1, 0);  // running backward
  w.OnPictureClick();
  w.OnPictureKeyPress(',');
  EXPECT_EQ(fixture.entriesShownByTicks(2), (std::vector<int>{7, 8})) << "the key runs it forward";
  w.OnPictureClick();
  EXPECT_EQ(w.n, 1);
  EXPECT_EQ(w.m, 1);
  EXPECT_EQ(w.mm, 0);
  EXPECT_EQ(fixture.entriesShownByTicks(1), std::vector<int>{7}) << "and running backward again";
}

// The click of a double-click's first press, which toggles the mode, comes from the runtime
// before the double-click; the double-click itself only ends the program, so the mode toggles
// once and nothing more is shown or set.
TEST(DoubleClick, EndsTheProgramInEitherModeAndDoesNothingElse) {
  for (const bool driveMode : {false, true}) {
    ActivatedWindow fixture;
    auto& w = fixture.window;
    fixture.setMotion(9, 3, 0, 0);
    if (driveMode) w.OnPictureClick();
    const WindowFields before = fieldsOf(w);
    const char* mode = driveMode ? "drive mode" : "speed mode";
    EXPECT_THROW(w.OnPictureDoubleClick(), QuitCalled) << mode;
    EXPECT_EQ(fixture.runtime.calls, std::vector<std::string>{"quit"}) << mode;
    EXPECT_EQ(fieldsOf(w), before) << mode;
  }
}

}  // namespace
