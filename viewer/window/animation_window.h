#pragma once

#include <array>
#include <cstdint>

#include "form_events.h"
#include "form_runtime.h"
#include "picture_list.h"

namespace viewer {

// The one window: its state, its frame table and the handlers of its events. It knows the
// runtime that hosts it only through FormRuntime, which hands it its events through FormEvents.
class AnimationWindow final : public FormEvents {
 public:
  // One entry a picture: entry 0 the still view, 1 to 20 the crank positions.
  static constexpr int kFrameCount = picture_list::kCount;

  explicit AnimationWindow(FormRuntime& runtime) : runtime_(runtime) {}

  void OnActivate() override;
  void OnTimerTick() override;
  void OnPictureKeyPress(std::int16_t KeyAscii) override;
  void OnPictureClick() override;
  void OnPictureDoubleClick() override;  // ends the program
  // Buttons and shift keys play no part in a move.
  void OnPictureMouseMove(int Button, int Shift, float X, float Y) override;

  // The window state, 0 until first set.
  std::int16_t l = 0;    // frame position, 0 to 19
  std::int16_t n = 0;    // motion command: 1 run, 0 halt, -1 / 3 start running back / forward,
                         // -2 / 2 step back / forward, or halt a running crank
  std::int16_t m = 0;    // 1 while running backward
  std::int16_t mm = 0;   // 1 while running forward
  std::int16_t n1 = 0;   // n, m and mm as they were when drive mode began
  std::int16_t m1 = 0;
  std::int16_t mm1 = 0;
  std::int16_t nm = 0;   // mouse mode: 0 speed, 1 drive
  std::int16_t spe = 0;  // still view: 0 off, 1 on
  std::int16_t hl = 0;   // frame bank, always 0
  std::int16_t v1 = 0;   // 19: added to the position, it steps one frame back
  std::int16_t v2 = 0;   // 20: frames per crank revolution
  float XYold = 0.0F;    // x + y of the previous mouse move

  std::array<PictureRef, kFrameCount> frames{};

 private:
  // The frame position that `dividend` (0 to 39) comes to, modulo v2.
  std::int16_t wrapped(int dividend) const;
  void showFrame(int index);

  FormRuntime& runtime_;
};

}  // namespace viewer
