#pragma once

#include <X11/Xlib.h>

#include <optional>

#include "rgb_image.h"

namespace e2e {

// What the window shows now, its whole inside; nothing if it is gone or not on screen.
std::optional<RgbImage> grabWindow(Display* display, Window window);

}  // namespace e2e
