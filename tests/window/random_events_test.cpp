/*
 * Drives an activated window through a million randomly chosen events from a fixed seed, and
 * checks after each one that every state field is still in its range. The events are timer ticks,
 * command keys, arbitrary key codes, clicks, mouse moves near the area or far outside it, and
 * double-clicks. A double-click throws QuitCalled, which is caught so the run goes on from the
 * state the quit left.
 */
#include <gtest/gtest.h>

#include <random>

#include "activated_window.h"

namespace {

using testing_support::ActivatedWindow;
using testing_support::FakeRuntime;
using testing_support::QuitCalled;
using viewer::AnimationWindow;

bool isFlag(int value) { return value == 0 || value == 1; }

::testing::AssertionResult holdsItsInvariants(const AnimationWindow& w, const FakeRuntime& runtime) {
  // The position l stays within 0 to 19 and the command n within -2 to 3.
  if (w.l < 0 || w.l > 19) return ::testing::AssertionFailure() << "l " << w.l;
  if (w.n < -2 || w.n > 3) return ::testing::AssertionFailure() << "n " << w.n;
  // m and mm are each 0 or 1, and never both 1.
  if (!isFlag(w.m) || !isFlag(w.mm) || w.m + w.mm > 1) {
    return ::testing::AssertionFailure() << "m " << w.m << " mm " << w.mm;
  }
  // The saved copies n1, m1 and mm1 must obey the same ranges as n, m and mm.
  if (w.n1 < -2 || w.n1 > 3 || !isFlag(w.m1) || !isFlag(w.mm1) || w.m1 + w.mm1 > 1) {
    return ::testing::AssertionFailure() << "saved " << w.n1 << ' ' << w.m1 << ' ' << w.mm1;
  }
  if (!isFlag(w.nm) || !isFlag(w.spe)) {
    return ::testing::AssertionFailure() << "nm " << w.nm << " spe " << w.spe;
  }
  // hl, v1 and v2 must keep their fixed values through every event.
  if (w.hl != 0 || w.v1 != 19 || w.v2 != 20) return ::testing::AssertionFailure() << "constants";
  if (runtime.shownHolder() < 0) return ::testing::AssertionFailure() << "no picture shown";
  // Only the last interval is checked, since every earlier one was checked after its own event.
  if (!runtime.intervals.empty() && runtime.intervals.back() < 0) {
    return ::testing::AssertionFailure() << "interval " << runtime.intervals.back();
  }
  return ::testing::AssertionSuccess();
}

// A million events of every kind, in random order, keep the state within its ranges.
TEST(RandomEvents, KeepTheWindowStateWithinItsRanges) {
  ActivatedWindow fixture;
  // Turning this off keeps a million events from filling the call log.
  fixture.runtime.recordCalls = false;
  auto& w = fixture.window;

  // A fixed seed lets a failure be replayed up to the event number it reports.
  std::mt19937 random(20261214);
  // Drawing 0 to 99 makes each threshold below a percentage: 35 ticks, 20 command keys, 5 any
  // code, 5 clicks, 25 near moves, 9 far moves and 1 double-click.
  std::uniform_int_distribution<int> eventKind(0, 99);
  std::uniform_int_distribution<int> anyCode(-32768, 32767);
  std::uniform_int_distribution<int> commandKey(0, 8);
  std::uniform_real_distribution<float> nearTheArea(-2.0F, 17.0F);
  std::uniform_real_distribution<float> farOutside(-3000.0F, 3000.0F);
  // The space appears twice, so it is drawn twice as often as each other key.
  const char commandKeys[] = {'-', '+', ',', '/', '*', '.', ' ', ' ', 'x'};

  for (int event = 0; event < 1'000'000; ++event) {
    const int kind = eventKind(random);
    try {
      if (kind < 35) {
        w.OnTimerTick();
        ASSERT_TRUE(w.n == 0 || w.n == 1) << "a tick leaves n " << w.n;
      } else if (kind < 55) {
        w.OnPictureKeyPress(commandKeys[commandKey(random)]);
      } else if (kind < 60) {
        // Any 16-bit code, including negative ones and codes that are not commands.
        w.OnPictureKeyPress(static_cast<std::int16_t>(anyCode(random)));
      } else if (kind < 65) {
        w.OnPictureClick();
      } else if (kind < 90) {
        w.OnPictureMouseMove(0, 0, nearTheArea(random), nearTheArea(random));
      } else if (kind < 99) {
        w.OnPictureMouseMove(1, 0, farOutside(random), farOutside(random));
      } else {
        w.OnPictureDoubleClick();
      }
    } catch (const QuitCalled&) {
      // Where the program would end; the state must still be sound.
    }
    // ASSERT stops at the first event that breaks an invariant.
    ASSERT_TRUE(holdsItsInvariants(w, fixture.runtime)) << "after event " << event;
  }
}

}  // namespace
