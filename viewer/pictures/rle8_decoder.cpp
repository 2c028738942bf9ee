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

// A cursor over the picture in the data's own order: `row_` counts stored rows
// from the bottom. Every write is checked against the row's end first, so a bad
// run is refused, not clipped.
class Rle8Decoding {
 public:
  Rle8Decoding(std::span<const std::uint8_t> data, IndexedPixels pixels)
      : data_(data),
        pixels_(pixels),
        width_(static_cast<std::size_t>(pixels.width)),
        height_(static_cast<std::size_t>(pixels.height)) {}

  void run() {
    for (;;) {
      const std::uint8_t count = next();
      const std::uint8_t second = next();
      if (count != kEscape) {
        std::fill_n(reserve(count), count, second);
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
  std::uint8_t* reserve(std::size_t count) {
    if (row_ >= height_ || column_ + count > width_) {
      throw BadBitmap("run crosses the end of stored row " + std::to_string(row_));
    }
    std::uint8_t* first = rowStart(row_) + column_;
    column_ += count;
    return first;
  }

  void copyAbsoluteRun(std::size_t count) {
    // Each absolute run fills a whole number of 16-bit words.
    const std::size_t stored = count + count % 2;
    require(data_.size() - at_ >= stored, "pixel data ends inside an absolute run");
    std::copy_n(data_.begin() + static_cast<std::ptrdiff_t>(at_), count, reserve(count));
    at_ += stored;
  }

  // Moves the cursor on to (column, row), setting the pixels passed over to 0.
  void skipTo(std::size_t column, std::size_t row) {
    for (; row_ < std::min(row, height_); ++row_) {
      clearUpTo(width_);
      column_ = 0;
    }
    if (row_ < height_) clearUpTo(column);
    row_ = row;
    column_ = column;
  }

  // Sets the current row's pixels from the cursor up to column `end` to 0.
  void clearUpTo(std::size_t end) {
    if (end > column_) std::fill_n(rowStart(row_) + column_, end - column_, std::uint8_t{0});
  }

  std::uint8_t* rowStart(std::size_t storedRow) {
    return pixels_.bytes.data() + (height_ - 1 - storedRow) * pixels_.pitch;
  }

  static void require(bool holds, const char* reason) {
    if (!holds) throw BadBitmap(reason);
  }

  std::span<const std::uint8_t> data_;
  IndexedPixels pixels_;
  std::size_t width_;
  std::size_t height_;
  std::size_t at_ = 0;
  std::size_t row_ = 0;
  std::size_t column_ = 0;
};

bool fitsIn(const IndexedPixels& pixels) {
  if (pixels.width <= 0 || pixels.height <= 0) return false;
  const auto width = static_cast<std::size_t>(pixels.width);
  const auto height = static_cast<std::size_t>(pixels.height);
  return pixels.pitch >= width && (height - 1) * pixels.pitch + width <= pixels.bytes.size();
}

}  // namespace

void decodeRle8(std::span<const std::uint8_t> data, IndexedPixels pixels) {
  if (!fitsIn(pixels)) throw BadBitmap("no room for its pixels");
  Rle8Decoding(data, pixels).run();
}

}  // namespace viewer
