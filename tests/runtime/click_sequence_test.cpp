/*
 * Tests ClickSequence, which turns mouse-button presses carrying SDL's click count, and releases
 * over the picture area or off it, into Click and DblClick events. run feeds one fresh sequence
 * the actions in order and keeps only the results that are not kNone. Each row's expected list is
 * therefore just the events that fire, in order.
 */
#include "click_sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using viewer::ClickSequence;
using viewer::PictureClick;

// One mouse-button action: a press with SDL's click count, or a release over the area or not.
struct Action {
  enum Kind { kPress, kRelease } kind;
  int clicks = 0;
  bool over = true;
};
constexpr Action press(int clicks) { return {Action::kPress, clicks, true}; }
constexpr Action releaseOver() { return {Action::kRelease, 0, true}; }
constexpr Action releaseOutside() { return {Action::kRelease, 0, false}; }

std::vector<PictureClick> run(const std::vector<Action>& actions) {
  ClickSequence sequence;
  std::vector<PictureClick> events;
  for (const Action& action : actions) {
    const PictureClick result =
        action.kind == Action::kPress ? sequence.press(action.clicks) : sequence.release(action.over);
    if (result != PictureClick::kNone) events.push_back(result);
  }
  return events;
}

TEST(ClickSequence, PressesAndReleasesMakeClicksAndDoubleClicks) {
  constexpr PictureClick kClick = PictureClick::kClick;
  constexpr PictureClick kDouble = PictureClick::kDoubleClick;
  struct Row {
    std::string what;
    std::vector<Action> actions;
    std::vector<PictureClick> events;
  };
  // Taken together, the rows require a click to fire at a release over the area after a press of
  // count 1 or 3. A count of 2 fires DblClick at the press, and its release fires nothing. A
  // release off the area, or with no press before it, fires nothing.
  const std::vector<Row> rows = {
      {"press and release", {press(1), releaseOver()}, {kClick}},
      {"released off the area", {press(1), releaseOutside()}, {}},
      {"press not yet released", {press(1)}, {}},
      {"release without a press", {releaseOver()}, {}},
      {"double-click: Click, then DblClick on the second press, no second Click",
       {press(1), releaseOver(), press(2), releaseOver()},
       {kClick, kDouble}},
      {"DblClick comes at the press, before any release", {press(1), releaseOver(), press(2)},
       {kClick, kDouble}},
      {"a third quick press is a click again",
       {press(1), releaseOver(), press(2), releaseOver(), press(3), releaseOver()},
       {kClick, kDouble, kClick}},
      {"two slow clicks", {press(1), releaseOver(), press(1), releaseOver()}, {kClick, kClick}},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(run(row.actions), row.events) << row.what;
  }
}

}  // namespace
