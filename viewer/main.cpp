#include <cstdlib>
#include <exception>
#include <iostream>

#include "animation_window.h"
#include "form_events.h"
#include "sdl_runtime.h"

namespace {

// Hands the runtime's events to the window's handlers.
class AnimationWindowEvents final : public viewer::FormEvents {
 public:
  explicit AnimationWindowEvents(viewer::AnimationWindow& window) : window_(window) {}

  void onActivate() override { window_.OnActivate(); }
  void onTimerTick() override { window_.OnTimerTick(); }
  void onPictureKeyPress(std::int16_t characterCode) override {
    window_.OnPictureKeyPress(characterCode);
  }
  void onPictureClick() override { window_.OnPictureClick(); }
  void onPictureDoubleClick() override { window_.OnPictureDoubleClick(); }
  // Buttons and shift keys play no part in a move.
  void onPictureMouseMove(float x, float y) override { window_.OnPictureMouseMove(0, 0, x, y); }

 private:
  viewer::AnimationWindow& window_;
};

}  // namespace

// The program ends through the runtime's quit, or here with the message of an error.
int main() {
  try {
    viewer::SdlRuntime runtime;
    viewer::AnimationWindow window(runtime);
    AnimationWindowEvents events(window);
    runtime.run(events);
  } catch (const std::exception& error) {
    std::cerr << "varnok: " << error.what() << '\n';
  }
  return EXIT_FAILURE;
}
