/*
 * Checks the RLE8 row encoder and the bitmap writer against the strict reader, and checks that the
 * strict reader reports broken input. Test rows are built from runs, alternating pixels and joins
 * of the two, then encoded with encodeRle8Row and decoded with readStrictRow. The decode must give
 * back the same pixels with no faults and must use every byte. A whole canvas written by
 * writeBitmapFile must read back top row first, with the palette intact. Each spoiled row or file
 * must give at least one fault.
 */
#include "bitmap_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "bitmap_format.h"
#include "strict_rle8_reader.h"

namespace {

using drawing::Canvas;
using drawing::ColourIndex;
using Pixels = std::vector<ColourIndex>;

// One stretch of a test row: count copies of colour.
struct Run {
  ColourIndex colour;
  int count;
};

// Joins the runs in order, so runs({{1, 1}, {7, 2}}) gives 1, 7, 7.
Pixels runs(std::initializer_list<Run> pieces) {
  Pixels pixels;
  for (const Run& piece : pieces)
    pixels.insert(pixels.end(), std::size_t(piece.count), piece.colour);
  return pixels;
}

// Starts with a and switches colour on every pixel, so no two neighbours match: alternating(3, 9,
// 5) gives 3, 9, 3, 9, 3.
Pixels alternating(ColourIndex a, ColourIndex b, int count) {
  Pixels pixels;
  for (int i = 0; i < count; ++i) pixels.push_back(i % 2 == 0 ? a : b);
  return pixels;
}

Pixels joined(Pixels a, const Pixels& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Passes only if the decoded row equals the input, the reader found no fault, and the reader's end
// offset equals the encoded size. That last check means the encoder writes nothing past the row.
void expectRoundTrip(const Pixels& row, const std::string& name) {
  const std::vector<std::uint8_t> encoded = drawing::encodeRle8Row(row);
  const picture_tests::StrictRow decoded = picture_tests::readStrictRow(encoded, 0, row.size());
  EXPECT_TRUE(decoded.faults.empty()) << name << ": " << decoded.faults.front();
  EXPECT_EQ(decoded.pixels, row) << name;
  EXPECT_EQ(decoded.end, encoded.size()) << name << ": bytes left after the row";
}

TEST(Rle8Row, EncodeThenDecodeGivesTheRowBack) {
  struct Row {
    const char* name;
    Pixels pixels;
  };
  // The run lengths sit on either side of 255, the largest count a single byte holds, so longer
  // runs must be split across codes. The 1000-pixel rows fill a whole canvas row.
  const Row rows[] = {
      {"one pixel", runs({{7, 1}})},
      {"run of 2 between single pixels", runs({{1, 1}, {7, 2}, {1, 1}})},
      {"run of 3 between single pixels", runs({{1, 1}, {7, 3}, {2, 1}})},
      {"run of 4", runs({{7, 4}})},
      {"run of 254", runs({{3, 1}, {7, 254}, {3, 1}})},
      {"run of 255", runs({{7, 255}})},
      {"run of 256", runs({{3, 2}, {7, 256}})},
      {"a whole row of one colour", runs({{255, 1000}})},
      {"alternating pixels, a whole row", alternating(3, 9, 1000)},
      {"alternating pixels, 5", alternating(3, 9, 5)},
      {"alternating pixels, 255", alternating(3, 9, 255)},
      {"alternating pixels, 257", alternating(3, 9, 257)},
      {"ends in the middle of a run", joined(alternating(4, 5, 7), runs({{6, 993}}))},
      {"ends in a run of 2 after mixed pixels", joined(alternating(4, 5, 9), runs({{6, 2}}))},
      {"every colour once",
       [] {
         Pixels p;
         for (int c = 0; c < 256; ++c) p.push_back(ColourIndex(c));
         return p;
       }()},
  };
  for (const Row& row : rows) expectRoundTrip(row.pixels, row.name);
}

// Every way a few mixed pixels, a run and a few more mixed pixels can follow one another.
TEST(Rle8Row, EncodeThenDecodeGivesBackEverySmallMixOfRunsAndSinglePixels) {
  // There are 9 × 5 × 6 = 270 rows, from a lone run of 1 up to 8 mixed pixels, a run of 5 and 5
  // more mixed pixels.
  for (int before = 0; before <= 8; ++before) {
    for (int run = 1; run <= 5; ++run) {
      for (int after = 0; after <= 5; ++after) {
        const Pixels row =
            joined(joined(alternating(1, 2, before), runs({{9, run}})), alternating(3, 4, after));
        expectRoundTrip(row, "mixed " + std::to_string(before) + ", run " + std::to_string(run) +
                                 ", mixed " + std::to_string(after));
      }
    }
  }
}

TEST(BitmapFile, StrictReaderGetsBackEveryPixelTheRightWayUpAndTheColourTable) {
  Canvas canvas(255);
  for (int y = 0; y < Canvas::kHeight; ++y) {
    for (int x = 0; x < Canvas::kWidth; ++x) {
      // Long runs, short runs and single pixels, different in every row.
      const int band = (x / (1 + y % 7)) % 3;
      const int colour = band == 0 ? y % 256 : band == 1 ? x % 256 : 40;
      canvas.set(x, y, static_cast<ColourIndex>(colour));
    }
  }
  const std::vector<std::uint8_t> file = drawing::writeBitmapFile(canvas, drawing::palette());
  const picture_tests::StrictBitmap bitmap = picture_tests::readStrictBitmap(file);
  ASSERT_TRUE(bitmap.faults.empty()) << bitmap.faults.front();
  EXPECT_EQ(bitmap.colours, drawing::palette());
  for (int y = 0; y < Canvas::kHeight; ++y) {
    const auto row = canvas.row(y);
    // The reader returns pixels top row first, so row y starts y × kWidth pixels in.
    ASSERT_TRUE(std::equal(row.begin(), row.end(),
                           bitmap.pixels.begin() + std::ptrdiff_t(y) * Canvas::kWidth))
        << "row " << y;
  }
}

}  // namespace

namespace {

// The reader is only worth trusting if it objects to what the writer must never make.
TEST(StrictRle8Reader, NamesEveryBreakOfTheRunRules) {
  struct Bad {
    const char* name;
    std::vector<std::uint8_t> bytes;
  };
  // Each row is read at width 4 from offset 0. For example, the encoded-run case asks for 5 pixels
  // when only 4 are left, and the last case gives 2 pixels and then runs out of bytes.
  const Bad rows[] = {
      {"absolute run of 3 with its pad byte", {0, 3, 1, 2, 3, 0, 1, 5}},
      {"absolute run of 256 split as 2", {0, 2, 1, 2, 2, 5}},
      {"delta", {0, 2, 1, 0, 4, 5}},
      {"end-of-line before the row is full", {2, 5, 0, 0}},
      {"encoded run past the row's end", {5, 5}},
      {"absolute run past the row's end", {0, 6, 1, 2, 3, 4, 5, 6}},
      {"data ends inside the row", {2, 5}},
  };
  for (const Bad& row : rows) {
    EXPECT_FALSE(picture_tests::readStrictRow(row.bytes, 0, 4).faults.empty()) << row.name;
  }
}

TEST(StrictRle8Reader, NamesEveryBreakOfTheFileRules) {
  namespace format = bitmap_format;
  using File = std::vector<std::uint8_t>;
  // One colour all over: every stored row is four encoded runs, 8 bytes, then its escape.
  const File good = drawing::writeBitmapFile(Canvas(255), drawing::palette());
  ASSERT_TRUE(picture_tests::readStrictBitmap(good).faults.empty());
  // The first row's four two-byte runs end here, so this is the offset of the row's closing
  // escape. The byte two before it is the count of the row's last run, which the short-row case
  // lowers by one.
  constexpr std::size_t kFirstRowEscape = format::kPixelDataOffset + 8;
  struct Bad {
    const char* name;
    std::function<void(File&)> spoil;
  };
  const Bad files[] = {
      {"width of 999", [](File& f) { format::writeU32(f, format::field::kWidth, 999); }},
      {"255 colours", [](File& f) { format::writeU32(f, format::field::kColoursUsed, 255); }},
      {"file size one short",
       [](File& f) { format::writeU32(f, format::field::kFileSize, std::uint32_t(f.size() - 1)); }},
      {"a byte after the image size", [](File& f) { f.push_back(0); }},
      {"end-of-bitmap after the first stored row", [](File& f) { f[kFirstRowEscape + 1] = 1; }},
      {"end-of-line after the last stored row", [](File& f) { f.back() = 0; }},
      {"a row one pixel short", [](File& f) { f[kFirstRowEscape - 2] -= 1; }},
  };
  // Each case spoils its own copy of the good file, so one spoil cannot mask another.
  for (const Bad& bad : files) {
    File file = good;
    bad.spoil(file);
    EXPECT_FALSE(picture_tests::readStrictBitmap(file).faults.empty()) << bad.name;
  }
}

}  // namespace
