#include "rle8_bitmap_file.h"

#include <string>

#include "bad_bitmap.h"
#include "bitmap_format.h"

namespace viewer {
namespace {

namespace format = bitmap_format;
namespace field = bitmap_format::field;

// Far beyond any picture of ours, and small enough that a surface of it can be
// made at all.
constexpr std::int32_t kLargestSide = 16384;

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
  return format::readColour(colourTable, static_cast<std::size_t>(entry));
}

Rle8BitmapFile readRle8BitmapFile(std::span<const std::uint8_t> file) {
  require(file.size() >= format::kFileHeaderSize + format::kInformationHeaderSize,
          "shorter than its headers");
  const auto u16 = [file](std::size_t at) { return format::readU16(file, at); };
  const auto u32 = [file](std::size_t at) { return format::readU32(file, at); };
  requireField("signature", u16(field::kSignature), format::kSignature);
  const std::uint32_t informationSize = u32(field::kInformationHeaderSize);
  require(informationSize >= format::kInformationHeaderSize,
          "information header of " + std::to_string(informationSize) + " bytes");
  requireField("planes", u16(field::kPlanes), format::kPlanes);
  requireField("bits per pixel", u16(field::kBitsPerPixel), format::kBitsPerPixel);
  requireField("compression", u32(field::kCompression), format::kRle8Compression);
  const std::uint32_t coloursUsed = u32(field::kColoursUsed);
  require(coloursUsed <= format::kMostColours, std::to_string(coloursUsed) + " colours");

  Rle8BitmapFile bitmap;
  bitmap.width = side("width", format::readS32(file, field::kWidth));
  // A negative height would mean rows stored top-down, which RLE8 does not
  // allow.
  bitmap.height = side("height", format::readS32(file, field::kHeight));

  // Sizes are kept in 64 bits, where no sum of two 32-bit fields overflows.
  const std::uint64_t size = file.size();
  const std::uint64_t tableStart = format::kFileHeaderSize + std::uint64_t{informationSize};
  const std::uint64_t tableSize =
      format::kColourEntrySize *
      std::uint64_t{coloursUsed == 0 ? format::kMostColours : coloursUsed};
  const std::uint64_t dataStart = u32(field::kPixelDataOffset);
  const std::uint64_t imageSize = u32(field::kImageSize);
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
