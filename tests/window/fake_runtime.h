#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "animation_window.h"
#include "form_runtime.h"

namespace testing_support {

// Thrown where the real runtime would end the program, so a test can see that quit ran.
struct QuitCalled {};

// Records every call the window makes, and hands out 21 distinct picture references.
class FakeRuntime : public viewer::FormRuntime {
 public:
  void setPictureAreaVisible(bool isVisible) override {
    visible = isVisible;
    record(isVisible ? "show" : "hide");
  }
  void setPictureAreaPicture(viewer::PictureRef picture) override {
    shown = picture;
    ++picturesGiven;
    record("picture " + std::to_string(holderOf(picture)));
  }
  viewer::PictureRef holderPicture(int holder) override {
    record("take " + std::to_string(holder));
    return holderRef(holder);
  }
  void setTimerInterval(std::int32_t milliseconds) override {
    intervals.push_back(milliseconds);
    record("interval " + std::to_string(milliseconds));
  }
  void yieldToPendingEvents() override {
    record("yield");
    if (onYield) onYield();
  }
  [[noreturn]] void quit() override {
    record("quit");
    throw QuitCalled{};
  }

  // A distinct, never dereferenced address for each holder's picture.
  static viewer::PictureRef holderRef(int holder) {
    return reinterpret_cast<viewer::PictureRef>(&pictureTags()[static_cast<std::size_t>(holder)]);
  }
  // The holder whose picture `picture` is, or -1 for an empty reference.
  static int holderOf(viewer::PictureRef picture) {
    for (int holder = 0; holder < viewer::AnimationWindow::kFrameCount; ++holder) {
      if (picture == holderRef(holder)) return holder;
    }
    return -1;
  }

  // The holder shown now: 0 to 20, or -1 for none.
  int shownHolder() const { return holderOf(shown); }

  bool visible = true;
  viewer::PictureRef shown = nullptr;
  int picturesGiven = 0;
  std::vector<std::int32_t> intervals;  // every interval the window set, in order
  bool recordCalls = true;  // off for long randomized runs
  std::vector<std::string> calls;
  std::function<void()> onYield;

 private:
  void record(std::string call) {
    if (recordCalls) calls.push_back(std::move(call));
  }

  static std::array<char, viewer::AnimationWindow::kFrameCount>& pictureTags() {
    static std::array<char, viewer::AnimationWindow::kFrameCount> tags{};
    return tags;
  }
};

}  // namespace testing_support
