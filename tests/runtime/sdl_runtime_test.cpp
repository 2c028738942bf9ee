// The runtime on SDL's "dummy" video driver, which needs no display: events are pushed into
// SDL's queue, and the loop is left by an exception from a handler.
#include "sdl_runtime.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

// Handlers throw this to leave run(), which has no other exit in these tests.
struct RunStopped {};

// Logs what the window is handed; each handler may be given something more to do.
class RecordingEvents final : public viewer::FormEvents {
 public:
  void OnActivate() override {
    log.push_back("activate");
    if (whenActivated) whenActivated();
  }
  void OnTimerTick() override {
    if (logTicks) log.push_back("tick");
  }
  void OnPictureKeyPress(std::int16_t characterCode) override {
    log.push_back("key " + std::to_string(characterCode));
    // The key is logged before the throw, so typing "c!" logs both key 99 and key 33.
    if (characterCode == '!') throw RunStopped{};
  }
  void OnPictureClick() override { log.push_back("click"); }
  void OnPictureDoubleClick() override {
    log.push_back("double-click");
    throw RunStopped{};
  }
  void OnPictureMouseMove(int /*Button*/, int /*Shift*/, float x, float y) override {
    std::ostringstream move;
    // Six significant digits give the expected forms such as "14.6903".
    move.precision(6);
    move << "move " << x << " " << y;
    log.push_back(move.str());
  }

  std::vector<std::string> log;
  std::function<void()> whenActivated;
  bool logTicks = false;
};

// An ASSERT here returns only from push, so a failed push is recorded but the test goes on.
void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

void pushText(const char* text) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  // At most size - 1 bytes are copied into the zeroed event, so the text keeps its terminating
  // NUL.
  std::strncpy(event.text.text, text, sizeof event.text.text - 1);
  push(event);
}

void pushShown() {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = SDL_WINDOWEVENT_SHOWN;
  push(event);
}

void pushMove(int x, int y) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.x = x;
  event.motion.y = y;
  push(event);
}

void pushButton(Uint32 type, Uint8 button, Uint8 clicks) {
  SDL_Event event{};
  event.type = type;
  event.button.button = button;
  event.button.clicks = clicks;
  event.button.x = 10;
  event.button.y = 10;
  push(event);
}

class SdlRuntimeTest : public testing::Test {
 protected:
  // The dummy driver needs no display; it must be set before the runtime, which runtime() creates
  // only on first use.
  void SetUp() override { ASSERT_EQ(setenv("SDL_VIDEODRIVER", "dummy", 1), 0); }

  // Runs the loop until a handler stops it.
  void runUntilStopped() { EXPECT_THROW(runtime().run(events), RunStopped); }

  viewer::SdlRuntime& runtime() {
    if (!runtime_) runtime_ = std::make_unique<viewer::SdlRuntime>();
    return *runtime_;
  }

  RecordingEvents events;

 private:
  std::unique_ptr<viewer::SdlRuntime> runtime_;
};

// Holders 0 to 20 must give 21 distinct references, each returned unchanged on a second asking,
// and anything outside that range throws out_of_range.
TEST_F(SdlRuntimeTest, HoldersHoldTheBuiltInPicturesEachItsOwnAndTheSameOnEveryAsking) {
  std::set<viewer::PictureRef> pictures;
  for (int holder = 0; holder <= 20; ++holder) {
    const viewer::PictureRef picture = runtime().holderPicture(holder);
    EXPECT_EQ(runtime().holderPicture(holder), picture) << "holder " << holder << ": not a copy";
    pictures.insert(picture);
  }
  EXPECT_EQ(pictures.size(), 21U);
  EXPECT_THROW(runtime().holderPicture(21), std::out_of_range);
  EXPECT_THROW(runtime().holderPicture(-1), std::out_of_range);
}

TEST_F(SdlRuntimeTest, InputBeforeActivationOrWhileHiddenIsDroppedAndActivationComesOnce) {
  runtime();
  // "a" is dropped because the window has not yet activated and "b" because the area is hidden
  // during the yield; the SHOWN event pushed inside activation must not activate again. Only "c!"
  // arrives, as key 99 and key 33.
  pushText("a");  // waits in the queue ahead of the window's first showing
  events.whenActivated = [&] {
    runtime().setPictureAreaVisible(false);
    pushText("b");
    pushShown();
    runtime().yieldToPendingEvents();
    runtime().setPictureAreaVisible(true);
    pushText("c!");
  };
  runUntilStopped();
  EXPECT_EQ(events.log, (std::vector<std::string>{"activate", "key 99", "key 33"}));
}

TEST_F(SdlRuntimeTest, AYieldRunsATickThatIsDue) {
  events.whenActivated = [&] {
    events.logTicks = true;
    // A 1 ms interval and a 3 ms sleep make a tick due before the yield, which must run it; ticks
    // are logged only between these lines.
    runtime().setTimerInterval(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
    runtime().yieldToPendingEvents();
    events.log.push_back("yield returned");
    events.logTicks = false;
    pushText("!");
  };
  runUntilStopped();
  EXPECT_EQ(events.log,
            (std::vector<std::string>{"activate", "tick", "yield returned", "key 33"}));
}

TEST_F(SdlRuntimeTest, MouseEventsArriveAsMovesInTheUserScaleClicksAndADoubleClick) {
  events.whenActivated = [&] {
    // Pixel (999, 459) maps to (14.6903, 8.90842) and (-1017, 1538) to (-14.955, 29.85). The right
    // button leaves no log entry, and a left press with clicks 2 ends the run as a double-click.
    pushMove(999, 459);
    pushMove(-1017, 1538);  // dragged far out, left of and below the area
    pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1);
    pushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 1);
    pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1);
    pushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 1);
    pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 2);
  };
  runUntilStopped();
  EXPECT_EQ(events.log, (std::vector<std::string>{"activate", "move 14.6903 8.90842",
                                                  "move -14.955 29.85", "click", "double-click"}));
}

TEST_F(SdlRuntimeTest, AnIntervalBelowZeroIsAnError) {
  EXPECT_THROW(runtime().setTimerInterval(-1), std::invalid_argument);
}

}  // namespace
