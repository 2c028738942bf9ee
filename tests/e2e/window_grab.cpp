/*
 * Copies a viewable window's contents into an RgbImage. XGetImage reads the pixels, XGetPixel
 * takes them one at a time, and each red, green and blue part is scaled to 8 bits by the image's
 * masks. The XImage is held by a unique_ptr, so XDestroyImage runs on every return path.
 */
#include "window_grab.h"

#include <X11/Xutil.h>

#include <bit>
#include <memory>

namespace e2e {
namespace {

struct ImageDeleter {
  void operator()(XImage* image) const { XDestroyImage(image); }
};

// One colour channel of a pixel, scaled to 8 bits whatever the visual's mask.
std::uint8_t channel(unsigned long pixel, unsigned long mask) {
  if (mask == 0) {
    return 0;
  }
  // Example: a 5-bit mask 0xF800 gives shift 11 and maximum 31. A raw value of 31 becomes 255, and
  // 16 becomes 16 × 255 / 31 = 131.
  const int shift = std::countr_zero(mask);
  const unsigned long maximum = mask >> shift;
  return static_cast<std::uint8_t>(((pixel & mask) >> shift) * 255 / maximum);
}

}  // namespace

std::optional<RgbImage> grabWindow(Display* display, Window window) {
  XWindowAttributes attributes{};
  // A zero status or a window that is not viewable gives nothing instead of an image.
  if (XGetWindowAttributes(display, window, &attributes) == 0 ||
      attributes.map_state != IsViewable) {
    return std::nullopt;
  }
  const std::unique_ptr<XImage, ImageDeleter> image(
      XGetImage(display, window, 0, 0, static_cast<unsigned int>(attributes.width),
                static_cast<unsigned int>(attributes.height), AllPlanes, ZPixmap));
  if (!image) {
    return std::nullopt;
  }
  RgbImage grab{attributes.width, attributes.height, {}};
  grab.pixels.reserve(static_cast<std::size_t>(grab.width) * static_cast<std::size_t>(grab.height) * 3);
  for (int y = 0; y < grab.height; ++y) {
    for (int x = 0; x < grab.width; ++x) {
      const unsigned long pixel = XGetPixel(image.get(), x, y);
      grab.pixels.push_back(channel(pixel, image->red_mask));
      grab.pixels.push_back(channel(pixel, image->green_mask));
      grab.pixels.push_back(channel(pixel, image->blue_mask));
    }
  }
  return grab;
}

}  // namespace e2e
