#pragma once

#include <X11/Xlib.h>

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>

namespace e2e {

// Where a window lies on the screen and its inside size; with no window manager on the
// display, a top-level window's inside is its client area.
struct WindowGeometry {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// The caption as the window announces it: _NET_WM_NAME in UTF-8, else WM_NAME.
std::string windowCaption(Display* display, Window window);

// The process that says it made the window (_NET_WM_PID), if it says so.
std::optional<pid_t> windowProcess(Display* display, Window window);

// A mapped window anywhere below the root that `wanted` accepts.
std::optional<Window> findViewableWindow(Display* display,
                                         const std::function<bool(Window)>& wanted);

// Nothing once the window has gone.
std::optional<WindowGeometry> windowGeometry(Display* display, Window window);

}  // namespace e2e
