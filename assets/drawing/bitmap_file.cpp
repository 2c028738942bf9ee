#include "bitmap_file.h"

#include <algorithm>

#include "bitmap_format.h"

namespace drawing {
namespace {

namespace format = bitmap_format;
namespace field = bitmap_format::field;

// A run this long or longer is worth an encoded run of its own even inside mixed pixels.
constexpr std::size_t kWorthEncoding = 3;

std::size_t runLength(std::span<const ColourIndex> row, std::size_t start) {
  std::size_t end = start + 1;
  while (end < row.size() && row[end] == row[start]) ++end;
  return end - start;
}

void emitEncodedRuns(std::vector<std::uint8_t>& out, std::span<const ColourIndex> pixels) {
  std::size_t i = 0;
  while (i < pixels.size()) {
    const std::size_t count = std::min(runLength(pixels, i), format::kLongestEncodedRun);
    out.push_back(static_cast<std::uint8_t>(count));
    out.push_back(pixels[i]);
    i += count;
  }
}

// Mixed pixels go out as absolute runs of even length; what is left over (fewer than four
// pixels, or the odd last one) goes out as encoded runs.
void emitMixed(std::vector<std::uint8_t>& out, std::span<const ColourIndex> pixels) {
  while (pixels.size() >= format::kShortestAbsoluteRun) {
    const std::size_t count =
        std::min(pixels.size() & ~std::size_t{1}, format::kLongestAbsoluteRun);
    out.push_back(format::kEscape);
    out.push_back(static_cast<std::uint8_t>(count));
    out.insert(out.end(), pixels.begin(), pixels.begin() + static_cast<std::ptrdiff_t>(count));
    pixels = pixels.subspan(count);
  }
  emitEncodedRuns(out, pixels);
}

}  // namespace

std::vector<std::uint8_t> encodeRle8Row(std::span<const ColourIndex> row) {
  std::vector<std::uint8_t> out;
  std::size_t mixedStart = 0;
  std::size_t i = 0;
  while (i < row.size()) {
    const std::size_t run = runLength(row, i);
    if (run >= kWorthEncoding) {
      emitMixed(out, row.subspan(mixedStart, i - mixedStart));
      emitEncodedRuns(out, row.subspan(i, run));
      mixedStart = i + run;
    }
    i += run;
  }
  emitMixed(out, row.subspan(mixedStart));
  return out;
}

std::vector<std::uint8_t> writeBitmapFile(const Canvas& canvas, const Palette& colours) {
  std::vector<std::uint8_t> pixelData;
  for (int y = Canvas::kHeight - 1; y >= 0; --y) {
    const std::vector<std::uint8_t> encoded = encodeRle8Row(canvas.row(y));
    pixelData.insert(pixelData.end(), encoded.begin(), encoded.end());
    pixelData.push_back(format::kEscape);
    // The top row, stored last, closes the bitmap.
    pixelData.push_back(y == 0 ? format::kEndOfBitmap : format::kEndOfLine);
  }

  const auto imageSize = static_cast<std::uint32_t>(pixelData.size());
  const std::uint32_t fileSize = format::kPixelDataOffset + imageSize;

  // Fields not written stay 0: the reserved ones, the resolutions and the colours important.
  std::vector<std::uint8_t> file(format::kPixelDataOffset, 0);
  file.reserve(fileSize);
  format::writeU16(file, field::kSignature, format::kSignature);
  format::writeU32(file, field::kFileSize, fileSize);
  format::writeU32(file, field::kPixelDataOffset, format::kPixelDataOffset);
  format::writeU32(file, field::kInformationHeaderSize, format::kInformationHeaderSize);
  format::writeU32(file, field::kWidth, static_cast<std::uint32_t>(Canvas::kWidth));
  format::writeU32(file, field::kHeight, static_cast<std::uint32_t>(Canvas::kHeight));  // bottom-up
  format::writeU16(file, field::kPlanes, format::kPlanes);
  format::writeU16(file, field::kBitsPerPixel, format::kBitsPerPixel);
  format::writeU32(file, field::kCompression, format::kRle8Compression);
  format::writeU32(file, field::kImageSize, imageSize);
  format::writeU32(file, field::kColoursUsed, format::kMostColours);

  const std::span<std::uint8_t> table = std::span(file).subspan(format::kColourTableOffset);
  for (std::size_t entry = 0; entry < colours.size(); ++entry) {
    const Rgb& colour = colours[entry];
    format::writeColour(table, entry, {colour.red, colour.green, colour.blue});
  }

  file.insert(file.end(), pixelData.begin(), pixelData.end());
  return file;
}

}  // namespace drawing
