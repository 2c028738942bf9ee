#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "activated_window.h"
#include "window_fields.h"

namespace {

using testing_support::ActivatedWindow;
using testing_support::fieldsOf;
using testing_support::QuitCalled;
using testing_support::WindowFields;

struct KeyCase {
  char character;
  int command;
};

const KeyCase kCommandKeys[] = {
    {'-', -1}, {'+', 3}, {',', 3}, {'/', -2}, {'*', 2}, {'.', 2},
};

TEST(Keyboard, CommandCharactersLeaveTheirCommandAndEndTheStillView) {
  for (const KeyCase& key : kCommandKeys) {
    ActivatedWindow fixture;
    fixture.window.spe = 1;
    fixture.window.OnPictureKeyPress(key.character);
    EXPECT_EQ(fixture.window.n, key.command) << "character " << key.character;
    EXPECT_EQ(fixture.window.spe, 0) << "character " << key.character;
    EXPECT_EQ(fixture.window.l, 6) << "a key moves nothing itself";
    EXPECT_TRUE(fixture.runtime.calls.empty()) << "a key shows nothing itself";
  }
}

bool isCommandOrSpaceOrEscape(int code) {
  for (const KeyCase& key : kCommandKeys) {
    if (code == key.character) return true;
  }
  return code == ' ' || code == 27;
}

// Every other 16-bit code, among them codes whose low byte is a command character
// (300 is 256 + ','), only turns the still view off.
TEST(Keyboard, EveryOtherCodeOnlyEndsTheStillView) {
  ActivatedWindow fixture;
  auto& w = fixture.window;
  for (int code = std::numeric_limits<std::int16_t>::min();
       code <= std::numeric_limits<std::int16_t>::max(); ++code) {
    if (isCommandOrSpaceOrEscape(code)) continue;
    fixture.setMotion(9, 1, 0, 1);
    w.spe = 1;
    w.OnPictureKeyPress(static_cast<std::int16_t>(code));
    ASSERT_EQ(w.n, 1) << "code " << code;
    ASSERT_EQ(w.spe, 0) << "code " << code;
    ASSERT_EQ(w.l, 9) << "code " << code;
    ASSERT_EQ(w.mm, 1) << "code " << code;
  }
  EXPECT_TRUE(fixture.runtime.calls.empty());
}

TEST(Keyboard, EscapeQuitsWithoutChangingAnything) {
  ActivatedWindow fixture;
  fixture.window.spe = 1;
  const WindowFields before = fieldsOf(fixture.window);
  EXPECT_THROW(fixture.window.OnPictureKeyPress(27), QuitCalled);
  EXPECT_EQ(fieldsOf(fixture.window), before);
  EXPECT_EQ(fixture.runtime.calls, std::vector<std::string>{"quit"});
}

TEST(Keyboard, SpaceTogglesTheStillView) {
  ActivatedWindow fixture;
  fixture.window.OnPictureKeyPress(' ');
  EXPECT_EQ(fixture.window.spe, 1);
  fixture.window.OnPictureKeyPress(' ');
  EXPECT_EQ(fixture.window.spe, 0);
  EXPECT_EQ(fixture.window.n, 1);
}

// Characters typed between two ticks build on one another; the tick sees only the result.
TEST(Keyboard, OnlyTheLastCommandBetweenTwoTicksCounts) {
  struct Row {
    const char* typed;
    int l, n, m, mm;  // the motion the tick finds
    int entryShown;   // after the tick
    int lAfter, nAfter, mAfter, mmAfter;
  };
  const Row rows[] = {
      {",/", 6, 0, 0, 0, 6, 5, 0, 0, 0},   // the step back wins over the forward run
      {"..", 6, 0, 0, 0, 8, 7, 0, 0, 0},   // twice acts as once
      {" .", 6, 1, 0, 1, 7, 6, 0, 0, 0},   // "." after a space ends the still view and halts
      {". ", 6, 0, 0, 0, 0, 6, 0, 0, 0},   // the step is taken, then the still view parks at 6
      {"  ", 6, 1, 0, 1, 8, 7, 1, 0, 1},   // space twice: as though nothing was typed
      {"-,", 3, 1, 1, 0, 6, 5, 1, 0, 1},   // the forward run replaces the backward one
      {"a", 3, 1, 0, 1, 5, 4, 1, 0, 1},    // any other character leaves the run alone
  };
  for (const Row& row : rows) {
    ActivatedWindow fixture;
    fixture.setMotion(row.l, row.n, row.m, row.mm);
    for (const char* c = row.typed; *c != '\0'; ++c) fixture.window.OnPictureKeyPress(*c);
    fixture.window.OnTimerTick();
    EXPECT_EQ(fixture.runtime.shownHolder(), row.entryShown) << "typed \"" << row.typed << '"';
    EXPECT_EQ(fixture.window.l, row.lAfter) << "typed \"" << row.typed << '"';
    EXPECT_EQ(fixture.window.n, row.nAfter) << "typed \"" << row.typed << '"';
    EXPECT_EQ(fixture.window.m, row.mAfter) << "typed \"" << row.typed << '"';
    EXPECT_EQ(fixture.window.mm, row.mmAfter) << "typed \"" << row.typed << '"';
  }
}

TEST(Keyboard, FirstStepAfterStartUpMovesOneFrameThenHalts) {
  for (const auto& [key, entries] : {std::pair{'.', std::vector<int>{8, 8, 8}},
                                     std::pair{'/', std::vector<int>{6, 6, 6}}}) {
    ActivatedWindow fixture;
    fixture.window.OnPictureKeyPress(key);
    EXPECT_EQ(fixture.entriesShownByTicks(3), entries) << "key " << key;
  }
}

}  // namespace
