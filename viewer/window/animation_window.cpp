#include "animation_window.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace viewer {
namespace {

constexpr std::int16_t kEscape = 27;
constexpr std::int16_t kSpace = ' ';
constexpr std::int16_t kStartPosition = 6;

// The characters that leave a motion command for the next tick.
struct KeyCommand {
  char character;
  std::int16_t command;
};
constexpr std::array<KeyCommand, 6> kKeyCommands = {{
    {'-', -1},  // start running backward
    {'+', 3},   // start running forward
    {',', 3},
    {'/', -2},  // halt a running crank, or step one frame back
    {'*', 2},   // halt a running crank, or step one frame forward
    {'.', 2},
}};

// The nearest whole number, a value midway going to the even one. Values beyond the 32-bit
// range saturate rather than overflow.
std::int32_t roundHalfToEven(double value) {
  constexpr double kLowest = std::numeric_limits<std::int32_t>::min();
  constexpr double kHighest = std::numeric_limits<std::int32_t>::max();
  const double rounded = std::nearbyint(value);  // the default rounding mode: to nearest, ties even
  return static_cast<std::int32_t>(std::clamp(rounded, kLowest, kHighest));
}

}  // namespace

std::int16_t AnimationWindow::wrapped(int dividend) const {
  return static_cast<std::int16_t>(dividend % v2);
}

void AnimationWindow::showFrame(int index) {
  if (index < 0 || index >= kFrameCount) {
    throw std::out_of_range("frame index out of range");
  }
  runtime_.setPictureAreaPicture(frames[static_cast<std::size_t>(index)]);
}

void AnimationWindow::OnActivate() {
  runtime_.setPictureAreaVisible(true);
  frames[0] = runtime_.holderPicture(0);
  runtime_.setPictureAreaPicture(frames[0]);
  runtime_.setPictureAreaVisible(false);
  // Ticks may run in these yields; the state is still all 0 then, so they move nothing.
  for (int i = 1; i < kFrameCount; ++i) {
    frames[static_cast<std::size_t>(i)] = runtime_.holderPicture(i);
    runtime_.yieldToPendingEvents();
  }
  runtime_.setPictureAreaPicture(frames[0]);
  runtime_.setPictureAreaVisible(true);
  n = 1;
  hl = 0;
  l = kStartPosition;
  v1 = 19;
  v2 = 20;
}

void AnimationWindow::OnTimerTick() {
  // A step back adds v1 (19) rather than subtracting 1, so no remainder is ever taken of a
  // negative number. The steps are independent tests, not alternatives: a command taken in
  // steps 1 to 4 is followed in the same tick by the run of step 5 or 6.
  if (n == -1) {  // start running backward
    l = wrapped(l + v1);
    mm = 0;
    m = 1;
    n = 1;
  }
  if (n == 3) {  // start running forward
    l = wrapped(l + 1);
    m = 0;
    mm = 1;
    n = 1;
  }
  if (n == -2) {  // a running crank halts where it stands, a halted one steps back
    l = wrapped(l + v1 + m + mm);
    mm = 0;
    m = 0;
    n = 0;
  }
  if (n == 2) {  // a running crank halts where it stands, a halted one steps forward
    l = wrapped(l + 1 - m - mm);
    mm = 0;
    m = 0;
    n = 0;
  }
  if (n != 0 && m == 0) {
    l = wrapped(l + n);
  }
  if (m == 1) {
    l = wrapped(l + v1);
  }
  if (spe == 0) {
    showFrame(1 + l + hl * v2);
  } else {
    showFrame(0);
    l = kStartPosition;
  }
}

void AnimationWindow::OnPictureKeyPress(std::int16_t KeyAscii) {
  if (KeyAscii == kEscape) {
    runtime_.quit();
  }
  for (const KeyCommand& key : kKeyCommands) {
    if (KeyAscii == key.character) {
      n = key.command;
    }
  }
  // Space toggles the still view; every other character, commands included, turns it off.
  spe = KeyAscii == kSpace ? static_cast<std::int16_t>((spe + 1) % 2) : std::int16_t{0};
}

void AnimationWindow::OnPictureClick() {
  if (nm == 0) {  // drive mode begins: keep the motion to put back when it ends
    n1 = n;
    mm1 = mm;
    m1 = m;
  }
  nm = static_cast<std::int16_t>((nm + 1) % 2);
  if (nm == 0) {
    n = n1;
    mm = mm1;
    m = m1;
  }
}

void AnimationWindow::OnPictureDoubleClick() { runtime_.quit(); }

void AnimationWindow::OnPictureMouseMove(int /*Button*/, int /*Shift*/, float X, float Y) {
  const float sum = X + Y;  // rounded to single precision
  if (nm == 0) {
    // Formed in double precision throughout, then rounded half to even.
    const double v = static_cast<double>(X) * static_cast<double>(Y) / 500.0 + 1.0;
    // Far outside the area during a drag the formula can fall below 0, which no timer takes:
    // such a value stops the ticks, as 0 does.
    runtime_.setTimerInterval(std::max(roundHalfToEven(v), 0));
  } else {
    n = sum < XYold ? std::int16_t{-2} : std::int16_t{2};
  }
  XYold = sum;
}

}  // namespace viewer
