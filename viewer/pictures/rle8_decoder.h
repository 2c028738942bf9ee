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

// Where decoded pixels go as 32-bit colours: each colour index becomes its
// entry of `colours`. Rows as in IndexedPixels, `pitch` counted in pixels.
struct MappedPixels {
  std::span<std::uint32_t> pixels;
  int width = 0;
  int height = 0;
  std::size_t pitch = 0;
  std::span<const std::uint32_t, 256> colours;
};

// Decodes RLE8 pixel data, whose rows run bottom-up, into `pixels`: encoded
// runs, absolute runs with their pad byte, end of line, delta and end of
// bitmap. Pixels the data skips become 0. Throws BadBitmap on data that would
// leave the picture, ends before its end of bitmap, or if `pixels` is smaller
// than its rows; nothing outside `pixels` is written or past `data` read.
void decodeRle8(std::span<const std::uint8_t> data, IndexedPixels pixels);

// The same decoding, each pixel written as its colour; pixels the data skips
// take the colour of index 0. Where the data turns out malformed, the rows
// before the fault are written.
void decodeRle8(std::span<const std::uint8_t> data, MappedPixels pixels);

}  // namespace viewer
