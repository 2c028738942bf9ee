#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

// 24-bit pixels, three bytes (red, green, blue) each, rows top-down with no padding: the form
// in which a picture on screen and a picture file are compared.
struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;

  bool operator==(const RgbImage&) const = default;
};

// Where in `image` `part` lies, pixel for pixel, as the offset of its top-left corner; the
// first such place from the top, if any.
struct ImageOffset {
  int x = 0;
  int y = 0;
};
std::optional<ImageOffset> findWithin(const RgbImage& image, const RgbImage& part);

// A binary PPM, which `convert` or any image viewer opens, for looking at what a test saw.
void writePpm(const RgbImage& image, const std::string& path);

}  // namespace e2e
