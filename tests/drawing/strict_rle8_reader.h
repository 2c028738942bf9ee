#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "palette.h"

namespace picture_tests {

// A reader of our bitmap files that accepts only what the writer is meant to make and names
// every departure. The headers and the colour table go through the viewer's own reader; this
// one adds the rules that reader need not hold a file to: a 1000 x 460 picture with all 256
// colours, the pixel data right after the colour table and filling the image size exactly,
// encoded runs of 1 to 255, absolute runs of an even 4 to 254 with no pad, no delta, an
// end-of-line after every row but the last stored one, and the end-of-bitmap right after that
// row's last pixel.

struct StrictRow {
  std::vector<drawing::ColourIndex> pixels;
  std::size_t end = 0;  // where the bytes after the row's last run begin
  std::vector<std::string> faults;
};

// Reads runs from data[start] on until `width` pixels are out; the escape after them is left.
StrictRow readStrictRow(std::span<const std::uint8_t> data, std::size_t start, std::size_t width);

struct StrictBitmap {
  int width = 0;
  int height = 0;
  drawing::Palette colours{};
  std::vector<drawing::ColourIndex> pixels;  // the top row first, as the picture is shown
  std::vector<std::string> faults;

  drawing::ColourIndex at(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
};

StrictBitmap readStrictBitmap(std::span<const std::uint8_t> file);

}  // namespace picture_tests
