/*
 * Captures what a window shows through a shared-memory XImage and converts it to packed 8-bit RGB.
 * grab first checks that the window is viewable and picks the area to read. It reuses the image
 * and its segment while the size stays the same; otherwise prepareImage builds new ones.
 * releaseImage undoes the server attach, the mapping and the image, in that order. Channel and
 * pixelAt turn each pixel of the visual into red, green and blue bytes.
 */
#include "window_grab.h"

#include <X11/Xutil.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace e2e {
namespace {

// One colour channel of a pixel, scaled to 8 bits whatever the visual's mask.
class Channel {
 public:
  // The shift is the number of trailing zero bits in the mask, and the maximum is the mask shifted
  // down. For example, a 5-bit red mask of 0xF800 gives a shift of 11 and a maximum of 31. A zero
  // mask gives 0 for both.
  explicit Channel(unsigned long mask)
      : mask_(mask), shift_(mask == 0 ? 0 : std::countr_zero(mask)), maximum_(mask >> shift_) {}

  std::uint8_t of(unsigned long pixel) const {
    const unsigned long value = (pixel & mask_) >> shift_;
    // A maximum of 255 is already 8 bits. A zero mask always yields 0, and this check also avoids
    // dividing by zero.
    if (maximum_ == 255 || maximum_ == 0) {
      return static_cast<std::uint8_t>(value);
    }
    // This scales up to 0..255. For a maximum of 31, a value of 31 becomes 255 and 16 becomes
    // 16*255/31 = 131.
    return static_cast<std::uint8_t>(value * 255 / maximum_);
  }

 private:
  unsigned long mask_;
  int shift_;
  unsigned long maximum_;
};

// 32-bit pixels in the host's byte order are read straight from the image, the common case
// that XGetPixel would slow down tenfold.
unsigned long pixelAt(XImage& image, int x, int y) {
  constexpr int kHostOrder = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
  // Any other pixel size or byte order goes through XGetPixel.
  if (image.bits_per_pixel != 32 || image.byte_order != kHostOrder) {
    return XGetPixel(&image, x, y);
  }
  std::uint32_t word = 0;
  // Each row starts at y times bytes_per_line, because rows may be padded; each pixel takes 4
  // bytes.
  std::memcpy(&word, image.data + static_cast<std::ptrdiff_t>(y) * image.bytes_per_line + x * 4,
              sizeof word);
  return word;
}

RgbImage toRgb(XImage& image) {
  RgbImage rgb{image.width, image.height, {}};
  // Three bytes per pixel (red, green, blue), with rows from top to bottom.
  rgb.pixels.resize(static_cast<std::size_t>(rgb.width) * static_cast<std::size_t>(rgb.height) * 3);
  const Channel red(image.red_mask);
  const Channel green(image.green_mask);
  const Channel blue(image.blue_mask);
  std::uint8_t* out = rgb.pixels.data();
  for (int y = 0; y < rgb.height; ++y) {
    for (int x = 0; x < rgb.width; ++x) {
      const unsigned long pixel = pixelAt(image, x, y);
      *out++ = red.of(pixel);
      *out++ = green.of(pixel);
      *out++ = blue.of(pixel);
    }
  }
  return rgb;
}

}  // namespace

WindowGrabber::WindowGrabber(Display* display, Window window, std::optional<GrabArea> area)
    : display_(display), window_(window), area_(area) {
  if (XShmQueryExtension(display) == 0) {
    throw std::runtime_error("the X server has no MIT-SHM extension");
  }
}

WindowGrabber::~WindowGrabber() { releaseImage(); }

bool WindowGrabber::prepareImage(const XWindowAttributes& attributes, int width, int height) {
  // An image of the same size is reused, so a grab at an unchanged size does not create a new
  // segment.
  if (image_ != nullptr && image_->width == width && image_->height == height) {
    return true;
  }
  releaseImage();
  // The image is created with no data; the shared segment below, sized from the image's
  // bytes_per_line, provides the memory.
  image_ = XShmCreateImage(display_, attributes.visual, static_cast<unsigned int>(attributes.depth),
                           ZPixmap, nullptr, &segment_, static_cast<unsigned int>(width),
                           static_cast<unsigned int>(height));
  if (image_ == nullptr) {
    return false;
  }
  const auto bytes = static_cast<std::size_t>(image_->bytes_per_line) *
                     static_cast<std::size_t>(image_->height);
  segment_.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
  if (segment_.shmid < 0) {
    XDestroyImage(image_);
    image_ = nullptr;
    return false;
  }
  segment_.shmaddr = image_->data = static_cast<char*>(shmat(segment_.shmid, nullptr, 0));
  segment_.readOnly = False;
  XShmAttach(display_, &segment_);
  // XSync makes sure the server has attached the segment before IPC_RMID below marks it for
  // removal.
  XSync(display_, False);
  // Marked for removal now, so the segment goes with this process even if it is killed.
  shmctl(segment_.shmid, IPC_RMID, nullptr);
  return true;
}

void WindowGrabber::releaseImage() {
  if (image_ == nullptr) {
    return;
  }
  // The server detaches, and XSync waits for that, before this process unmaps the memory. data is
  // cleared so that XDestroyImage does not free shared memory it never allocated.
  XShmDetach(display_, &segment_);
  XSync(display_, False);
  shmdt(segment_.shmaddr);
  image_->data = nullptr;
  XDestroyImage(image_);
  image_ = nullptr;
}

std::optional<RgbImage> WindowGrabber::grab() {
  XWindowAttributes attributes{};
  // A window that has gone or is not mapped yields nothing.
  if (XGetWindowAttributes(display_, window_, &attributes) == 0 ||
      attributes.map_state != IsViewable) {
    return std::nullopt;
  }
  // With no area, the whole window is read from 0,0 at its current size. A resized window makes
  // the next grab prepare a new image.
  const GrabArea area = area_.value_or(GrabArea{0, 0, attributes.width, attributes.height});
  if (!prepareImage(attributes, area.width, area.height) ||
      XShmGetImage(display_, window_, image_, area.x, area.y, AllPlanes) == 0) {
    return std::nullopt;
  }
  return toRgb(*image_);
}

}  // namespace e2e
