#include "sdl_runtime.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

#include "key_translation.h"
#include "prefault.h"
#include "sdl_error.h"
#include "user_scale.h"
#include "wait_timeout.h"
#include "window_design.h"
#include "window_manager_hints.h"

namespace viewer {
namespace {

constexpr int kFallbackRefreshRate = 60;  // Hz, where the display does not tell its own

SDL_Window* createHiddenWindow() {
  SDL_Window* window = SDL_CreateWindow(kWindowCaption, SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, kClientWidth, kClientHeight,
                                        SDL_WINDOW_HIDDEN);
  requireSdl(window != nullptr, "SDL_CreateWindow");
  // Given before the window is first mapped, so the window manager frames it this way at once.
  requestFrameWithoutButtons(window);
  // Made while the window is hidden and before the timer starts: where the surface is a
  // renderer's texture (Wayland), making it remakes the window and takes a good part of the
  // first tick under a software rasteriser.
  requireSdl(SDL_GetWindowSurface(window) != nullptr, "SDL_GetWindowSurface");
  return window;
}

std::chrono::nanoseconds refreshPeriodOf(SDL_Window* window) {
  const int display = SDL_GetWindowDisplayIndex(window);
  requireSdl(display >= 0, "SDL_GetWindowDisplayIndex");
  SDL_DisplayMode mode;
  requireSdl(SDL_GetCurrentDisplayMode(display, &mode) == 0, "SDL_GetCurrentDisplayMode");
  const int rate = mode.refresh_rate > 0 ? mode.refresh_rate : kFallbackRefreshRate;
  return std::chrono::nanoseconds(std::chrono::seconds(1)) / rate;
}

// The visible part of the picture area, which is the whole client area.
bool isOverPictureArea(int x, int y) {
  return x >= 0 && x < kClientWidth && y >= 0 && y < kClientHeight;
}

// The buttons held during a move: 1 left, 2 right, 4 middle.
int heldButtons(Uint32 sdlButtons) {
  return ((sdlButtons & SDL_BUTTON_LMASK) != 0 ? 1 : 0) |
         ((sdlButtons & SDL_BUTTON_RMASK) != 0 ? 2 : 0) |
         ((sdlButtons & SDL_BUTTON_MMASK) != 0 ? 4 : 0);
}

// The shift keys down during a move: 1 Shift, 2 Ctrl, 4 Alt.
int shiftState(SDL_Keymod modifiers) {
  return ((modifiers & KMOD_SHIFT) != 0 ? 1 : 0) | ((modifiers & KMOD_CTRL) != 0 ? 2 : 0) |
         ((modifiers & KMOD_ALT) != 0 ? 4 : 0);
}

}  // namespace

SdlRuntime::SdlRuntime()
    : window_(createHiddenWindow()),
      ticks_(kFirstTimerInterval, SteadyClock::now()),
      paintPacer_(refreshPeriodOf(window_.get())),
      connectionWait_(X11ConnectionWait::of(window_.get())) {}

void SdlRuntime::run(FormEvents& events) {
  events_ = &events;
  // The still view is what activation shows first: drawn into the surface while the window is
  // still hidden, it is ready to be sent as soon as the window shows.
  drawInto(windowSurface(), holders_.at(0));
  SDL_ShowWindow(window_.get());
  SDL_StartTextInput();
  contentMayHaveChanged();
  // One step per turn: wait for an event or the next deadline, run the waiting events, the
  // tick if it is due, and the paint if it is due.
  for (;;) {
    const bool windowSystemEvents = waitForNextEvent();
    ++activity_.turns;
    runWaitingEvents(windowSystemEvents);
    runDueTick();
    paintIfDue();
  }
}

void SdlRuntime::setPictureAreaVisible(bool visible) {
  pictureAreaVisible_ = visible;
  contentMayHaveChanged();
}

void SdlRuntime::setPictureAreaPicture(PictureRef picture) {
  picture_ = picture;
  contentMayHaveChanged();
}

PictureRef SdlRuntime::holderPicture(int holder) { return holders_.at(holder); }

void SdlRuntime::setTimerInterval(std::int32_t milliseconds) {
  ticks_.setInterval(milliseconds, SteadyClock::now());
}

void SdlRuntime::yieldToPendingEvents() {
  runWaitingEvents(windowSystemHasEvents());
  runDueTick();
}

void SdlRuntime::quit() { std::_Exit(EXIT_SUCCESS); }

// Whether the window system has events for SDL to take in.
bool SdlRuntime::waitForNextEvent() {
  const std::optional<TimePoint> deadline =
      earlierDeadline(ticks_.nextDeadline(), paintPacer_.nextDeadline());
  if (connectionWait_) {
    return waitOnXConnection(deadline);
  }
  waitInSdl(deadline);
  return true;
}

// SDL waits in whole milliseconds, which at a 1 ms interval makes every wait 1 to 2 ms; on
// X11 the loop waits on the server connection itself, to the deadline's nanosecond, and has
// SDL take events in only when the connection has some. The connection is looked at even when
// nothing is left to wait for, so that a loop behind its deadlines still takes in input.
bool SdlRuntime::waitOnXConnection(std::optional<TimePoint> deadline) {
  std::optional<std::chrono::nanoseconds> timeout;
  if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE) {
    timeout = std::chrono::nanoseconds(0);
  } else if (deadline) {
    timeout = std::max(*deadline - SteadyClock::now(), std::chrono::nanoseconds(0));
  }
  return connectionWait_->waitForEvents(timeout);
}

void SdlRuntime::waitInSdl(std::optional<TimePoint> deadline) {
  const int timeout = waitTimeoutMilliseconds(deadline, SteadyClock::now());
  if (timeout != 0) {
    // Returns 0 both when the time is up and on an error SDL cannot tell apart from it; the
    // loop goes on either way, and a failing event source shows in the calls that follow.
    static_cast<void>(SDL_WaitEventTimeout(nullptr, timeout));
  }
}

bool SdlRuntime::windowSystemHasEvents() const {
  return !connectionWait_ || connectionWait_->waitForEvents(std::chrono::nanoseconds(0));
}

void SdlRuntime::runWaitingEvents(bool takeInWindowSystemEvents) {
  if (takeInWindowSystemEvents) {
    SDL_PumpEvents();
    ++activity_.pumps;
  }
  // Takes the events from the queue without pumping again, so a stream of new events cannot
  // keep the loop from its tick.
  SDL_Event event;
  for (;;) {
    const int taken = SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
    requireSdl(taken >= 0, "SDL_PeepEvents");
    if (taken == 0) return;
    dispatch(event);
  }
}

void SdlRuntime::runDueTick() {
  if (ticks_.takeDueTick(SteadyClock::now())) {
    events_->OnTimerTick();
  }
}

void SdlRuntime::paintIfDue() {
  const TimePoint now = SteadyClock::now();
  if (!paintPacer_.paintDue(now)) return;
  paint(screenContent());
  paintPacer_.painted(now);
}

void SdlRuntime::dispatch(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:  // a close request from the window manager
      quit();
    case SDL_WINDOWEVENT:
      dispatchWindowEvent(event.window);
      return;
    case SDL_MOUSEBUTTONDOWN:
      dispatchButtonPress(event.button);
      return;
    case SDL_MOUSEBUTTONUP:
      dispatchButtonRelease(event.button);
      return;
    case SDL_MOUSEMOTION:
      dispatchMove(event.motion);
      return;
    case SDL_KEYDOWN:
    case SDL_TEXTINPUT:
      dispatchKey(event);
      return;
    default:
      return;
  }
}

void SdlRuntime::dispatchWindowEvent(const SDL_WindowEvent& event) {
  if (event.event != SDL_WINDOWEVENT_SHOWN && event.event != SDL_WINDOWEVENT_EXPOSED) {
    return;
  }
  if (event.event == SDL_WINDOWEVENT_EXPOSED) {
    paintedContent_.reset();
    contentMayHaveChanged();
  }
  // Activation comes with the first showing rather than with the keyboard focus, which a
  // window manager may never give, and without one none is given.
  if (!activated_) {
    activated_ = true;
    events_->OnActivate();
  }
}

void SdlRuntime::dispatchButtonPress(const SDL_MouseButtonEvent& event) {
  if (!pictureAreaTakesInput() || event.button != SDL_BUTTON_LEFT ||
      !isOverPictureArea(event.x, event.y)) {
    return;
  }
  if (clicks_.press(event.clicks) == PictureClick::kDoubleClick) {
    events_->OnPictureDoubleClick();
  }
}

void SdlRuntime::dispatchButtonRelease(const SDL_MouseButtonEvent& event) {
  if (!pictureAreaTakesInput() || event.button != SDL_BUTTON_LEFT) {
    return;
  }
  if (clicks_.release(isOverPictureArea(event.x, event.y)) == PictureClick::kClick) {
    events_->OnPictureClick();
  }
}

void SdlRuntime::dispatchMove(const SDL_MouseMotionEvent& event) {
  if (!pictureAreaTakesInput()) return;
  // The picture area has no border and sits at the client area's top-left, so window
  // coordinates are its own; during a drag they run past its edges.
  const UserPoint point = pictureAreaToUserScale(event.x, event.y);
  events_->OnPictureMouseMove(heldButtons(event.state), shiftState(SDL_GetModState()), point.x,
                              point.y);
}

void SdlRuntime::dispatchKey(const SDL_Event& event) {
  if (!pictureAreaTakesInput()) return;
  for (const std::int16_t code : typedCharacters(event)) {
    events_->OnPictureKeyPress(code);
  }
}

void SdlRuntime::contentMayHaveChanged() {
  if (paintedContent_ != screenContent()) {
    paintPacer_.requestPaint();
  }
}

void SdlRuntime::paint(PictureRef content) {
  SDL_Surface* screen = windowSurface();
  if (surfaceContent_ != content) drawInto(screen, content);
  requireSdl(SDL_UpdateWindowSurface(window_.get()) == 0, "SDL_UpdateWindowSurface");
  paintedContent_ = content;
  ++activity_.paints;
}

void SdlRuntime::drawInto(SDL_Surface* surface, PictureRef content) {
  // Unknown while it is drawn, since a malformed picture leaves only part of itself.
  surfaceContent_.reset();
  if (content != nullptr) {
    content->paint(surface);
  } else {
    // Without a picture the area shows white, the background of every picture.
    const Uint32 white = SDL_MapRGB(surface->format, 0xFF, 0xFF, 0xFF);
    requireSdl(SDL_FillRect(surface, nullptr, white) == 0, "SDL_FillRect");
  }
  surfaceContent_ = content;
}

SDL_Surface* SdlRuntime::windowSurface() {
  SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
  requireSdl(surface != nullptr, "SDL_GetWindowSurface");
  if (surface != surface_) {
    // A new surface is about to be written whole.
    prefaultForWriting(surface->pixels,
                       static_cast<std::size_t>(surface->pitch) * static_cast<std::size_t>(surface->h));
    surface_ = surface;
    surfaceContent_.reset();
  }
  return surface;
}

}  // namespace viewer
