#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// The Windows bitmap file as this project writes and reads it: an 8-bit picture with a colour
// table, its pixels RLE8-compressed. The drawing program writes it, the viewer reads it, and
// the tests check the written files, all against the numbers here.
namespace bitmap_format {

// A 14-byte file header, then a 40-byte information header, then the colour table.
inline constexpr std::size_t kFileHeaderSize = 14;
inline constexpr std::size_t kInformationHeaderSize = 40;

// Where each header field stands, in bytes from the file's start, and its width.
namespace field {
inline constexpr std::size_t kSignature = 0;               // 16 bits: "BM"
inline constexpr std::size_t kFileSize = 2;                // 32
inline constexpr std::size_t kFirstReserved = 6;           // 16, 0
inline constexpr std::size_t kSecondReserved = 8;          // 16, 0
inline constexpr std::size_t kPixelDataOffset = 10;        // 32
inline constexpr std::size_t kInformationHeaderSize = 14;  // 32
inline constexpr std::size_t kWidth = 18;                  // 32, signed
inline constexpr std::size_t kHeight = 22;                 // 32, signed; positive: bottom-up
inline constexpr std::size_t kPlanes = 26;                 // 16
inline constexpr std::size_t kBitsPerPixel = 28;           // 16
inline constexpr std::size_t kCompression = 30;            // 32
inline constexpr std::size_t kImageSize = 34;              // 32: bytes of pixel data
inline constexpr std::size_t kHorizontalResolution = 38;   // 32
inline constexpr std::size_t kVerticalResolution = 42;     // 32
inline constexpr std::size_t kColoursUsed = 46;            // 32; 0 means all 256
inline constexpr std::size_t kColoursImportant = 50;       // 32
}  // namespace field

inline constexpr std::uint16_t kSignature = 'B' | 'M' << 8;
inline constexpr std::uint16_t kPlanes = 1;
inline constexpr std::uint16_t kBitsPerPixel = 8;
inline constexpr std::uint32_t kRle8Compression = 1;
inline constexpr std::uint32_t kMostColours = 256;

// A colour-table entry is stored as blue, green, red and a zero byte.
inline constexpr std::size_t kColourEntrySize = 4;
inline constexpr std::size_t kColourTableOffset = kFileHeaderSize + kInformationHeaderSize;
// With a full colour table, as every file of ours has, the pixel data begin at byte 1078.
inline constexpr std::uint32_t kPixelDataOffset =
    kColourTableOffset + kMostColours * kColourEntrySize;

// RLE8 pixel data come in pairs of bytes. A first byte of 1 to 255 is an encoded run: that
// many pixels of the colour index in the second byte. A first byte of 0 is an escape, and the
// second says which: end of line, end of bitmap, a delta (two more bytes: columns right, rows
// up), or else an absolute run of that many indices, padded to an even number of bytes.
inline constexpr std::uint8_t kEscape = 0;
inline constexpr std::uint8_t kEndOfLine = 0;
inline constexpr std::uint8_t kEndOfBitmap = 1;
inline constexpr std::uint8_t kDelta = 2;
inline constexpr std::size_t kLongestEncodedRun = 255;
// Our files never need a pad byte, and never put an absolute run where two encoded runs would
// do: every absolute run has an even count from 4 to 254.
inline constexpr std::size_t kShortestAbsoluteRun = 4;
inline constexpr std::size_t kLongestAbsoluteRun = 254;

struct Colour {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
};

// Little-endian fields; the caller sees to it that they lie inside `bytes`.
inline std::uint16_t readU16(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}
inline std::uint32_t readU32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return readU16(bytes, at) | std::uint32_t{readU16(bytes, at + 2)} << 16;
}
inline std::int32_t readS32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::int32_t>(readU32(bytes, at));
}
inline void writeU16(std::span<std::uint8_t> bytes, std::size_t at, std::uint16_t value) {
  bytes[at] = static_cast<std::uint8_t>(value);
  bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}
inline void writeU32(std::span<std::uint8_t> bytes, std::size_t at, std::uint32_t value) {
  writeU16(bytes, at, static_cast<std::uint16_t>(value));
  writeU16(bytes, at + 2, static_cast<std::uint16_t>(value >> 16));
}

// Entry `entry` of a colour table that starts at table[0].
inline Colour readColour(std::span<const std::uint8_t> table, std::size_t entry) {
  const std::size_t at = kColourEntrySize * entry;
  return {table[at + 2], table[at + 1], table[at]};
}
inline void writeColour(std::span<std::uint8_t> table, std::size_t entry, Colour colour) {
  const std::size_t at = kColourEntrySize * entry;
  table[at] = colour.blue;
  table[at + 1] = colour.green;
  table[at + 2] = colour.red;
  table[at + 3] = 0;
}

}  // namespace bitmap_format
