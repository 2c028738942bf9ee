#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>

#include <optional>

#include "rgb_image.h"

namespace e2e {

// Reads what a window shows through a shared-memory image (MIT-SHM): XGetImage sends the
// 1.8 MB of a 1000 × 460 window down the socket and takes some 15 ms, too coarse for timing
// a launch.
class WindowGrabber {
 public:
  WindowGrabber(Display* display, Window window);
  ~WindowGrabber();
  WindowGrabber(const WindowGrabber&) = delete;
  WindowGrabber& operator=(const WindowGrabber&) = delete;

  // The window's whole inside now; nothing if it is gone or not on screen.
  std::optional<RgbImage> grab();

 private:
  bool prepareImage(const XWindowAttributes& attributes);
  void releaseImage();

  Display* display_;
  Window window_;
  XShmSegmentInfo segment_{};
  XImage* image_ = nullptr;
};

}  // namespace e2e
