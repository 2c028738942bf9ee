#include "rle8_bitmap_file.h"

#include <string>

#include "bad_bitmap.h"

namespace viewer {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kSmallestInformationHeader = 40;
constexpr std::uint32_t kRle8Compression = 1;
constexpr std::uint32_t kMostColours = 256;
// Far beyond any picture of ours, and small enough that a surface of it can be
// made at all.
constexpr std::int32_t kLargestSide = 16384;

class LittleEndianFields {
 public:
  explicit LittleEndianFields(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  std::uint32_t u16(std::size_t at) const {
    return static_cast<std::uint32_t>(bytes_[at] | bytes_[at + 1] << 8);
  }
  std::uint32_t u32(std::size_t at) const { return u16(at) | u16(at + 2) << 16; }
  std::int32_t s32(std::size_t at) const { return static_cast<std::int32_t>(u32(at)); }

 private:
  std::span<const std::uint8_t> bytes_;
};

void require(bool holds, const std::string& reason) {
  if (!holds) throw BadBitmap(reason);
}

void requireField(const char* name, std::uint32_t value, std::uint32_t expected) {
  require(value == expected,
          std::string(name) + " is " + std::to_string(value) + ", not " + std::to_string(expected));
}

int side(const char* name, std::int32_t value) {
  require(value > 0 && value <= kLargestSide,
          std::string(name) + " of " + std::to_string(value) + " pixels");
  return value;
}

}  // namespace

BitmapColour Rle8BitmapFile::colour(int entry) const {
  const std::size_t at = 4 * static_cast<std::size_t>(entry);
  return {colourTable[at + 2], colourTable[at + 1], colourTable[at]};
}

Rle8BitmapFile readRle8BitmapFile(std::span<const std::uint8_t> file) {
  require(file.size() >= kFileHeaderSize + kSmallestInformationHeader, "shorter than its headers");
  const LittleEndianFields fields(file);
  requireField("signature", fields.u16(0), 'B' | 'M' << 8);
  const std::uint32_t informationSize = fields.u32(14);
  require(informationSize >= kSmallestInformationHeader,
          "information header of " + std::to_string(informationSize) + " bytes");
  requireField("planes", fields.u16(26), 1);
  requireField("bits per pixel", fields.u16(28), 8);
  requireField("compression", fields.u32(30), kRle8Compression);
  const std::uint32_t coloursUsed = fields.u32(46);
  require(coloursUsed <= kMostColours, std::to_string(coloursUsed) + " colours");

  Rle8BitmapFile bitmap;
  bitmap.width = side("width", fields.s32(18));
  // A negative height would mean rows stored top-down, which RLE8 does not
  // allow.
  bitmap.height = side("height", fields.s32(22));

  // Sizes are kept in 64 bits, where no sum of two 32-bit fields overflows.
  const std::uint64_t size = file.size();
  const std::uint64_t tableStart = kFileHeaderSize + std::uint64_t{informationSize};
  const std::uint64_t tableSize = 4 * std::uint64_t{coloursUsed == 0 ? kMostColours : coloursUsed};
  const std::uint64_t dataStart = fields.u32(10);
  const std::uint64_t imageSize = fields.u32(34);
  require(tableStart + tableSize <= dataStart, "colour table runs into the pixel data");
  require(dataStart <= size, "pixel data begins after the file's end");
  // An image size of 0 leaves the data running to the file's end.
  const std::uint64_t dataSize = imageSize == 0 ? size - dataStart : imageSize;
  require(dataStart + dataSize <= size, "pixel data runs past the file's end");

  bitmap.colourTable = file.subspan(tableStart, tableSize);
  bitmap.pixelData = file.subspan(dataStart, dataSize);
  return bitmap;
}

}  // namespace viewer
