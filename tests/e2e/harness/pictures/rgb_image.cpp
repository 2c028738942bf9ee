/*
 * Finds where one RgbImage lies exactly within another by comparing rows of bytes, and writes an
 * image as a binary PPM.
 */
#include "rgb_image.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace e2e {
namespace {

constexpr std::size_t kBytesPerPixel = 3;

// The bytes of `image` from (x, y) on, to the end of its row.
const std::uint8_t* pixelAt(const RgbImage& image, int x, int y) {
  // With width 10, (2, 1) gives byte (1 * 10 + 2) * 3 = 36.
  return image.pixels.data() +
         (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
          static_cast<std::size_t>(x)) *
             kBytesPerPixel;
}

bool liesAt(const RgbImage& image, const RgbImage& part, int x, int y) {
  const std::size_t rowBytes = static_cast<std::size_t>(part.width) * kBytesPerPixel;
  for (int row = 0; row < part.height; ++row) {
    // Compared row by row because rows of part and image differ in length; findWithin keeps the
    // part inside the image.
    if (!std::equal(pixelAt(part, 0, row), pixelAt(part, 0, row) + rowBytes,
                    pixelAt(image, x, y + row))) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::optional<ImageOffset> findWithin(const RgbImage& image, const RgbImage& part) {
  // Top to bottom, then left to right, so the first match is the topmost, then the leftmost.
  for (int y = 0; y + part.height <= image.height; ++y) {
    for (int x = 0; x + part.width <= image.width; ++x) {
      if (liesAt(image, part, x, y)) {
        return ImageOffset{x, y};
      }
    }
  }
  return std::nullopt;
}

void writePpm(const RgbImage& image, const std::string& path) {
  std::ofstream file(path, std::ios::binary);
  file << "P6\n" << image.width << ' ' << image.height << "\n255\n";
  file.write(reinterpret_cast<const char*>(image.pixels.data()),
             static_cast<std::streamsize>(image.pixels.size()));
  // The stream's failure state persists, so a failed open or any failed write shows here.
  if (!file) {
    throw std::runtime_error("cannot write " + path);
  }
}

}  // namespace e2e
