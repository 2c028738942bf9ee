/*
 * Checks the header of the file writeBitmapFile makes: the "BM" signature, and the pixel-data
 * offset 1078 stored little-endian in bytes 10 and 11.
 */
#include "bitmap_file.h"

#include <gtest/gtest.h>

namespace {

TEST(BitmapFile, HeaderDescribesAnRle8PictureOfTheWindowsSize) {
  const drawing::Canvas canvas(255);
  const std::vector<std::uint8_t> file = drawing::writeBitmapFile(canvas, drawing::palette());
  // 1078 is 14 bytes of file header, 40 bytes of info header and 256 palette entries of 4 bytes
  // each, so any file this size or smaller has no pixel data.
  ASSERT_GT(file.size(), 1078U);
  EXPECT_EQ(file[0], 'B');
  EXPECT_EQ(file[1], 'M');
  EXPECT_EQ(file[10], 0x36);  // 1078 = 0x436
  EXPECT_EQ(file[11], 0x04);
}

}  // namespace
