#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "bitmap_format.h"

namespace viewer {

// One entry of a bitmap's colour table.
using BitmapColour = bitmap_format::Colour;

// The parts of an 8-bit RLE8 Windows bitmap file, each checked to lie inside
// the file.
struct Rle8BitmapFile {
  int width = 0;
  int height = 0;                             // stored bottom-up, as every RLE8 bitmap is
  std::span<const std::uint8_t> colourTable;  // 4 bytes an entry: blue, green, red, unused
  std::span<const std::uint8_t> pixelData;    // the compressed rows

  int colourCount() const {
    return static_cast<int>(colourTable.size() / bitmap_format::kColourEntrySize);
  }
  // Decoded, one byte a pixel and rows packed tight.
  std::size_t rowBytes() const { return static_cast<std::size_t>(width); }
  std::size_t pixelBytes() const { return rowBytes() * static_cast<std::size_t>(height); }
  BitmapColour colour(int entry) const;
};

// Reads the headers of a bitmap file; throws BadBitmap unless it is an 8-bit
// RLE8 bitmap whose colour table and pixel data lie inside it.
Rle8BitmapFile readRle8BitmapFile(std::span<const std::uint8_t> file);

}  // namespace viewer
