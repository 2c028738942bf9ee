#pragma once

#include <cstdint>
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

// A binary PPM, which `convert` or any image viewer opens, for looking at what a test saw.
void writePpm(const RgbImage& image, const std::string& path);

}  // namespace e2e
