#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "canvas.h"
#include "palette.h"

namespace drawing {

// RLE8 for one row: encoded runs (count 1 to 255, then the index) and absolute runs
// (0, an even count from 4 to 254, then that many indices, so no pad byte is ever needed).
// The row's closing escape is not included.
std::vector<std::uint8_t> encodeRle8Row(std::span<const ColourIndex> row);

// A complete Windows bitmap file: file header, 40-byte information header, the colour table
// and RLE8 pixel data, rows stored bottom-up, each closed by end-of-line and the last by
// end-of-bitmap.
std::vector<std::uint8_t> writeBitmapFile(const Canvas& canvas, const Palette& colours);

}  // namespace drawing
