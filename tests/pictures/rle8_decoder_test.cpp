/*
 * Tests decodeRle8 on a 5 × 3 picture whose rows lie 8 bytes apart, pre-filled with 0xEE so any
 * write into the padding shows. The data uses four forms: encoded runs (count, index), end of line
 * (0 0), end of bitmap (0 1), delta (0 2 dx dy), and absolute runs (0 n, then n indices padded to
 * an even length). The first stored row lands at the bottom, and pixels skipped by an escape come
 * out 0. Later tests map indices through a colour table and check that bad data or a small
 * destination throws BadBitmap.
 */
#include "rle8_decoder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "bad_bitmap.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr int kWidth = 5;
constexpr int kHeight = 3;
constexpr std::size_t kPitch = 8;          // wider than a row, as a surface's pitch may be
constexpr std::uint8_t kUntouched = 0xEE;  // what the destination held before decoding

// Decodes into a kWidth x kHeight picture and gives its rows top first; the
// bytes between a row's end and the next row show as they were left.
std::vector<Bytes> decodedRows(const Bytes& data) {
  // The pre-fill makes untouched bytes tell apart from pixels decoded as 0.
  Bytes destination(kPitch * kHeight, kUntouched);
  viewer::decodeRle8(data, {destination, kWidth, kHeight, kPitch});
  std::vector<Bytes> rows;
  for (std::size_t row = 0; row < kHeight; ++row) {
    // Each row copies the whole pitch, so the padding past the 5 pixels is compared too.
    const auto start = destination.begin() + static_cast<std::ptrdiff_t>(row * kPitch);
    rows.emplace_back(start, start + kPitch);
  }
  return rows;
}

// A row as expected: its kWidth pixels, then the untouched pitch padding.
Bytes row(Bytes pixels) {
  pixels.resize(kPitch, kUntouched);
  return pixels;
}

TEST(Rle8Decoder, DecodesEveryEscapeIntoRowsStoredBottomUp) {
  struct Case {
    const char* name;
    Bytes data;
    std::vector<Bytes> rows;  // top first
  };
  // Trace of the first case: 2 7 and 3 8 fill the bottom row with 7 7 8 8 8, and 0 0 moves up a
  // row. Then 5 1 fills the middle row, and after the next 0 0, 1 2 and 4 3 fill the top row. In
  // the delta case, 9 goes at x 0; delta 2 1 moves to x 3 one row up, where 8 is written; delta 0
  // 1 moves up again, where 7 lands at x 4.
  const Case cases[] = {
      {"encoded runs, the first stored row at the bottom",
       {2, 7, 3, 8, 0, 0, 5, 1, 0, 0, 1, 2, 4, 3, 0, 1},
       {row({2, 3, 3, 3, 3}), row({1, 1, 1, 1, 1}), row({7, 7, 8, 8, 8})}},
      {"absolute runs: odd with its pad byte, even without",
       {0, 3, 4, 5, 6, 0xFF, 2, 9, 0, 0, 0, 4, 1, 2, 3, 4, 1, 5, 0, 0, 5, 0, 0, 1},
       {row({0, 0, 0, 0, 0}), row({1, 2, 3, 4, 5}), row({4, 5, 6, 9, 9})}},
      {"end of line early clears the rest of the row",
       {2, 6, 0, 0, 5, 4, 0, 0, 5, 3, 0, 1},
       {row({3, 3, 3, 3, 3}), row({4, 4, 4, 4, 4}), row({6, 6, 0, 0, 0})}},
      {"end of bitmap early clears every pixel left",
       {1, 9, 0, 1},
       {row({0, 0, 0, 0, 0}), row({0, 0, 0, 0, 0}), row({9, 0, 0, 0, 0})}},
      {"delta moves right and up over cleared pixels",
       {1, 9, 0, 2, 2, 1, 1, 8, 0, 2, 0, 1, 1, 7, 0, 1},
       {row({0, 0, 0, 0, 7}), row({0, 0, 0, 8, 0}), row({9, 0, 0, 0, 0})}},
      {"delta to the end of a row, then end of line",
       {1, 9, 0, 2, 4, 0, 0, 0, 5, 1, 0, 0, 5, 2, 0, 1},
       {row({2, 2, 2, 2, 2}), row({1, 1, 1, 1, 1}), row({9, 0, 0, 0, 0})}},
      {"end of line after the top row, then end of bitmap",
       {5, 1, 0, 0, 5, 2, 0, 0, 5, 3, 0, 0, 0, 1},
       {row({3, 3, 3, 3, 3}), row({2, 2, 2, 2, 2}), row({1, 1, 1, 1, 1})}},
      {"bytes after the end of bitmap are left unread",
       {5, 1, 0, 1, 5, 4, 0, 0},
       {row({0, 0, 0, 0, 0}), row({0, 0, 0, 0, 0}), row({1, 1, 1, 1, 1})}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(decodedRows(c.data), c.rows) << c.name;
  }
}

TEST(Rle8Decoder, WritesColoursAsTheirEntriesOfTheColourTable) {
  // Encoded and absolute runs, a delta over skipped pixels and an early end of bitmap.
  const Bytes data = {2, 7, 0, 3, 4, 5, 6, 0, 0, 0, 0, 2, 1, 1, 1, 9, 0, 1};
  std::array<std::uint32_t, 256> colours{};
  for (std::size_t index = 0; index < colours.size(); ++index) {
    // The low byte of each colour is 3 × index mod 256, which differs for every index from 0 to
    // 255, so every index maps to its own colour.
    colours[index] = 0xFF000000U | static_cast<std::uint32_t>(index * 0x010203U);
  }
  // The indices come from the 8-bit decode of the same data. The mapped decode must write each
  // index's colour and leave the padding alone.
  const std::vector<Bytes> indices = decodedRows(data);
  constexpr std::uint32_t kUntouchedColour = 0xEEEEEEEE;
  std::vector<std::uint32_t> destination(kPitch * kHeight, kUntouchedColour);
  viewer::decodeRle8(data, viewer::MappedPixels{destination, kWidth, kHeight, kPitch, colours});
  for (std::size_t row = 0; row < kHeight; ++row) {
    for (std::size_t column = 0; column < kPitch; ++column) {
      const std::uint32_t expected =
          column < kWidth ? colours[indices[row][column]] : kUntouchedColour;
      EXPECT_EQ(destination[row * kPitch + column], expected)
          << "row " << row << ", column " << column;
    }
  }
}

// Each case must throw BadBitmap. Reaching a row's end does not wrap to the next row: in the case
// 5 1 1 2, the sixth pixel is refused. After the top row's end of line there is no row left, so
// any later run is refused, and empty data is refused too.
TEST(Rle8Decoder, RefusesDataThatLeavesThePictureOrEndsEarly) {
  struct Case {
    const char* name;
    Bytes data;
  };
  const Case cases[] = {
      {"no data", {}},
      {"no end of bitmap", {5, 1, 0, 0, 5, 2, 0, 0, 5, 3}},
      {"a lone count at the end", {5, 1, 0, 0, 5}},
      {"encoded run past the row's end", {6, 1, 0, 1}},
      {"encoded run that ends a row, then one more pixel", {5, 1, 1, 2, 0, 1}},
      {"absolute run past the row's end", {1, 1, 0, 6, 1, 2, 3, 4, 5, 6, 0, 1}},
      {"absolute run cut short", {0, 4, 1, 2, 3}},
      {"absolute run of 3 without its pad byte", {0, 3, 1, 2, 3, 0, 1}},
      {"delta past the right edge", {1, 1, 0, 2, 5, 0, 0, 1}},
      {"delta past the top row", {0, 2, 0, 3, 0, 1}},
      {"delta cut short", {0, 2, 1}},
      {"a run after the top row's end of line", {5, 1, 0, 0, 5, 2, 0, 0, 5, 3, 0, 0, 1, 4, 0, 1}},
  };
  for (const Case& c : cases) {
    Bytes destination(kPitch * kHeight, kUntouched);
    EXPECT_THROW(viewer::decodeRle8(c.data, {destination, kWidth, kHeight, kPitch}),
                 viewer::BadBitmap)
        << c.name;
  }
}

TEST(Rle8Decoder, RefusesADestinationTooSmallForItsRows) {
  // The destination is 8 × 2 + 4 = 20 bytes, one short of the two full pitches plus 5 pixels the
  // last row reaches.
  Bytes destination(kPitch * (kHeight - 1) + kWidth - 1);
  // 0 1 is a bare end of bitmap, so any refusal here comes from the destination alone.
  const Bytes data = {0, 1};
  EXPECT_THROW(viewer::decodeRle8(data, {destination, kWidth, kHeight, kPitch}), viewer::BadBitmap);
  // A pitch of 4 is narrower than the 5-pixel width and must be refused.
  EXPECT_THROW(viewer::decodeRle8(data, {destination, kWidth, 1, kWidth - 1}), viewer::BadBitmap);
}

}  // namespace
