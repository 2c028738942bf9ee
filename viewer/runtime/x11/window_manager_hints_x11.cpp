#include <X11/Xlib.h>

#include <array>

#include "window_manager_hints.h"
#include "x11_window.h"

namespace viewer {
namespace {

// The Motif window-manager hints property, which X window managers read for the buttons and
// decorations of a frame: flags, functions, decorations, input mode, status.
constexpr unsigned long kHintsFunctions = 1UL << 0;
constexpr unsigned long kHintsDecorations = 1UL << 1;
constexpr unsigned long kFunctionMove = 1UL << 2;
constexpr unsigned long kDecorationBorder = 1UL << 1;
constexpr unsigned long kDecorationTitle = 1UL << 3;

void setMotifHints(Display* display, Window window) {
  const Atom property = XInternAtom(display, "_MOTIF_WM_HINTS", False);
  // Format-32 properties are passed as an array of long, whatever long's size.
  const std::array<unsigned long, 5> hints = {kHintsFunctions | kHintsDecorations, kFunctionMove,
                                               kDecorationBorder | kDecorationTitle, 0, 0};
  XChangeProperty(display, window, property, property, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(hints.data()),
                  static_cast<int>(hints.size()));
  XFlush(display);
}

}  // namespace

void requestFrameWithoutButtons(SDL_Window* window) {
  if (const std::optional<X11Window> x11 = x11WindowOf(window)) {
    setMotifHints(x11->display, x11->window);
  }
}

}  // namespace viewer
