#pragma once

#include <SDL_events.h>
#include <SDL_video.h>

#include <memory>
#include <optional>
#include <vector>

#include "built_in_pictures.h"
#include "click_sequence.h"
#include "form_events.h"
#include "form_runtime.h"
#include "paint_pacer.h"
#include "picture.h"
#include "quit_signals.h"
#include "sdl_session.h"
#include "tick_schedule.h"
#include "x11_connection_wait.h"

namespace viewer {

// What the event loop has done since it started: its turns (one per wait), the times it had SDL
// take in events from the window system, and its paints. A quiet window turns once per
// deadline or event, and paints only when its content changed, at most once per refresh.
struct LoopActivity {
  std::int64_t turns = 0;
  std::int64_t pumps = 0;
  std::int64_t paints = 0;
};

// The form runtime over SDL2, on one thread: the fixed window, its picture area, the 21 image
// holders, the timer, and the event loop that hands each event to the window.
class SdlRuntime final : public FormRuntime {
 public:
  // Builds the window, still hidden, and fills the holders with the built-in pictures. The
  // timer runs from here.
  SdlRuntime();

  // Shows the window and runs its event loop. It ends the program through quit(), or leaves by
  // the exception of a failing SDL call or handler.
  [[noreturn]] void run(FormEvents& events);

  void setPictureAreaVisible(bool visible) override;
  void setPictureAreaPicture(PictureRef picture) override;
  PictureRef holderPicture(int holder) override;
  void setTimerInterval(std::int32_t milliseconds) override;
  void yieldToPendingEvents() override;
  [[noreturn]] void quit() override;

  const LoopActivity& activity() const { return activity_; }

 private:
  struct WindowDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  };

  bool waitForNextEvent();
  bool waitOnXConnection(std::optional<TimePoint> deadline);
  void waitInSdl(std::optional<TimePoint> deadline);
  bool windowSystemHasEvents() const;
  void runWaitingEvents(bool takeInWindowSystemEvents);
  void runDueTick();
  void paintIfDue();

  void dispatch(const SDL_Event& event);
  void dispatchWindowEvent(const SDL_WindowEvent& event);
  void dispatchButtonPress(const SDL_MouseButtonEvent& event);
  void dispatchButtonRelease(const SDL_MouseButtonEvent& event);
  void dispatchMove(const SDL_MouseMotionEvent& event);
  void dispatchKey(const SDL_Event& event);
  // Hidden, and before activation, the picture area takes no key or mouse input.
  bool pictureAreaTakesInput() const { return activated_ && pictureAreaVisible_; }

  // What the picture area shows: its picture while visible, else nothing.
  PictureRef screenContent() const { return pictureAreaVisible_ ? picture_ : nullptr; }
  void contentMayHaveChanged();
  void paint(PictureRef content);
  void drawInto(SDL_Surface* surface, PictureRef content);
  SDL_Surface* windowSurface();

  QuitSignals quitSignals_;  // first, so that SDL finds the signals taken
  SdlSession session_;
  std::unique_ptr<SDL_Window, WindowDeleter> window_;
  BuiltInPictures holders_;
  TickSchedule ticks_;
  PaintPacer paintPacer_;
  std::optional<X11ConnectionWait> connectionWait_;  // none off X11
  ClickSequence clicks_;
  FormEvents* events_ = nullptr;
  bool activated_ = false;
  bool pictureAreaVisible_ = true;
  PictureRef picture_ = nullptr;
  std::optional<PictureRef> paintedContent_;  // none until the first paint and after an expose
  SDL_Surface* surface_ = nullptr;             // the window surface last painted
  std::optional<PictureRef> surfaceContent_;   // what surface_ holds, once known
  LoopActivity activity_;
};

}  // namespace viewer
