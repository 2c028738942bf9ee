#include "rle8_decoder.h"

#include <algorithm>
#include <string>

#include "bad_bitmap.h"
#include "bitmap_format.h"

namespace viewer {
namespace {

using bitmap_format::kDelta;
using bitmap_format::kEndOfBitmap;
using bitmap_format::kEndOfLine;
using bitmap_format::kEscape;

// The rows that decoded pixels go to, and what each colour index is written as.
template <typename Pixel, typename ColourOf>
struct PixelRows {
  std::span<Pixel> pixels;
  std::size_t width;
  std::size_t height;
  std::size_t pitch;  // in pixels
  ColourOf colourOf;
};

struct IndexItself {
  std::uint8_t operator()(std::uint8_t index) const { return index; }
};

struct IndexedColour {
  std::span<const std::uint32_t, 256> colours;
  std::uint32_t operator()(std::uint8_t index) const { return colours[index]; }
};

// A cursor over the picture in the data's own order: `row_` counts stored rows
// from the bottom. Every write is checked against the row's end first, so a bad
// run is refused, not clipped.
template <typename Pixel, typename ColourOf>
class Rle8Decoding {
 public:
  Rle8Decoding(std::span<const std::uint8_t> data, PixelRows<Pixel, ColourOf> rows)
      : data_(data), rows_(rows), width_(rows.width), height_(rows.height) {}

  void run() {
    for (;;) {
      const std::uint8_t count = next();
      const std::uint8_t second = next();
      if (count != kEscape) {
        std::fill_n(reserve(count), count, rows_.colourOf(second));
      } else if (second == kEndOfLine) {
        skipTo(0, row_ + 1);
      } else if (second == kEndOfBitmap) {
        skipTo(0, height_);
        return;
      } else if (second == kDelta) {
        const std::size_t right = next();
        const std::size_t up = next();
        require(column_ + right <= width_ && row_ + up < height_, "delta leaves the picture");
        skipTo(column_ + right, row_ + up);
      } else {
        copyAbsoluteRun(second);
      }
    }
  }

 private:
  std::uint8_t next() {
    require(at_ < data_.size(), "pixel data ends before its end of bitmap");
    return data_[at_++];
  }

  // Where the next `count` pixels of the current row go.
  Pixel* reserve(std::size_t count) {
    if (row_ >= height_ || column_ + count > width_) {
      throw BadBitmap("run crosses the end of stored row " + std::to_string(row_));
    }
    Pixel* first = rowStart(row_) + column_;
    column_ += count;
    return first;
  }

  void copyAbsoluteRun(std::size_t count) {
    // Each absolute run fills a whole number of 16-bit words.
    const std::size_t stored = count + count % 2;
    require(data_.size() - at_ >= stored, "pixel data ends inside an absolute run");
    const auto first = data_.begin() + static_cast<std::ptrdiff_t>(at_);
    std::transform(first, first + static_cast<std::ptrdiff_t>(count), reserve(count),
                   rows_.colourOf);
    at_ += stored;
  }

  // Moves the cursor on to (column, row), setting the pixels passed over to colour 0.
  void skipTo(std::size_t column, std::size_t row) {
    for (; row_ < std::min(row, height_); ++row_) {
      clearUpTo(width_);
      column_ = 0;
    }
    if (row_ < height_) clearUpTo(column);
    row_ = row;
    column_ = column;
  }

  // Sets the current row's pixels from the cursor up to column `end` to colour 0.
  void clearUpTo(std::size_t end) {
    if (end > column_) std::fill_n(rowStart(row_) + column_, end - column_, rows_.colourOf(0));
  }

  Pixel* rowStart(std::size_t storedRow) {
    return rows_.pixels.data() + (height_ - 1 - storedRow) * rows_.pitch;
  }

  static void require(bool holds, const char* reason) {
    if (!holds) throw BadBitmap(reason);
  }

  std::span<const std::uint8_t> data_;
  PixelRows<Pixel, ColourOf> rows_;
  std::size_t width_;
  std::size_t height_;
  std::size_t at_ = 0;
  std::size_t row_ = 0;
  std::size_t column_ = 0;
};

template <typename Pixel, typename ColourOf>
void decode(std::span<const std::uint8_t> data, std::span<Pixel> pixels, int width, int height,
            std::size_t pitch, ColourOf colourOf) {
  if (width <= 0 || height <= 0) throw BadBitmap("no room for its pixels");
  const auto columns = static_cast<std::size_t>(width);
  const auto rows = static_cast<std::size_t>(height);
  if (pitch < columns || (rows - 1) * pitch + columns > pixels.size()) {
    throw BadBitmap("no room for its pixels");
  }
  Rle8Decoding<Pixel, ColourOf>(data, {pixels, columns, rows, pitch, colourOf}).run();
}

}  // namespace

void decodeRle8(std::span<const std::uint8_t> data, IndexedPixels pixels) {
  decode(data, pixels.bytes, pixels.width, pixels.height, pixels.pitch, IndexItself{});
}

void decodeRle8(std::span<const std::uint8_t> data, MappedPixels pixels) {
  decode(data, pixels.pixels, pixels.width, pixels.height, pixels.pitch,
         IndexedColour{pixels.colours});
}

}  // namespace viewer
