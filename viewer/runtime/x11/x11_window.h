#pragma once

#include <X11/Xlib.h>

#include <optional>

struct SDL_Window;

namespace viewer {

// The X connection and window behind an SDL window.
struct X11Window {
  Display* display;
  Window window;
};

// None where SDL draws the window through a video driver other than X11.
std::optional<X11Window> x11WindowOf(SDL_Window* window);

}  // namespace viewer
