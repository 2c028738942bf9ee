#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>

#include <optional>

#include "rgb_image.h"

namespace e2e {

// A rectangle inside a window, in the window's own pixels.
struct GrabArea {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// Reads what a window shows through a shared-memory image (MIT-SHM): XGetImage sends the
// 1.8 MB of a 1000 × 460 window down the socket and takes some 15 ms, too coarse for timing
// a launch.
class WindowGrabber {
 public:
  // Reads `area` of the window, or all of it.
  WindowGrabber(Display* display, Window window, std::optional<GrabArea> area = std::nullopt);
  ~WindowGrabber();
  WindowGrabber(const WindowGrabber&) = delete;
  WindowGrabber& operator=(const WindowGrabber&) = delete;

  // The window's inside (or the area of it) now; nothing if it is gone or not on screen.
  std::optional<RgbImage> grab();

 private:
  bool prepareImage(const XWindowAttributes& attributes, int width, int height);
  void releaseImage();

  Display* display_;
  Window window_;
  std::optional<GrabArea> area_;
  XShmSegmentInfo segment_{};
  XImage* image_ = nullptr;
};

}  // namespace e2e
