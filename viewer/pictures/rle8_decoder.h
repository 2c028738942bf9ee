#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace viewer {

// Where decoded pixels go: `height` rows of `width` colour indices, top row
// first, each row starting `pitch` bytes after the one above it.
struct IndexedPixels {
  std::span<std::uint8_t> bytes;
  int width = 0;
  int height = 0;
  std::size_t pitch = 0;
};

// Decodes RLE8 pixel data, whose rows run bottom-up, into `pixels`: encoded
// runs, absolute runs with their pad byte, end of line, delta and end of
// bitmap. Pixels the data skips become 0. Throws BadBitmap on data that would
// leave the picture, ends before its end of bitmap, or if `pixels` is smaller
// than its rows; nothing outside `pixels` is written or past `data` read.
void decodeRle8(std::span<const std::uint8_t> data, IndexedPixels pixels);

}  // namespace viewer
