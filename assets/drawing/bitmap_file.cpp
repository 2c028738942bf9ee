#include "bitmap_file.h"

#include <algorithm>

namespace drawing {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::size_t kColourTableSize = 256 * 4;
constexpr std::uint32_t kPixelDataOffset = kFileHeaderSize + kInfoHeaderSize + kColourTableSize;

constexpr std::size_t kMaxEncodedRun = 255;
constexpr std::size_t kMinAbsoluteRun = 4;
constexpr std::size_t kMaxAbsoluteRun = 254;
// A run this long or longer is worth an encoded run of its own even inside mixed pixels.
constexpr std::size_t kWorthEncoding = 3;

class ByteWriter {
 public:
  explicit ByteWriter(std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
  void u8(std::uint8_t value) { bytes_.push_back(value); }
  void u16(std::uint16_t value) {
    u8(static_cast<std::uint8_t>(value));
    u8(static_cast<std::uint8_t>(value >> 8));
  }
  void u32(std::uint32_t value) {
    u16(static_cast<std::uint16_t>(value));
    u16(static_cast<std::uint16_t>(value >> 16));
  }

 private:
  std::vector<std::uint8_t>& bytes_;
};

std::size_t runLength(std::span<const ColourIndex> row, std::size_t start) {
  std::size_t end = start + 1;
  while (end < row.size() && row[end] == row[start]) ++end;
  return end - start;
}

void emitEncodedRuns(std::vector<std::uint8_t>& out, std::span<const ColourIndex> pixels) {
  std::size_t i = 0;
  while (i < pixels.size()) {
    const std::size_t count = std::min(runLength(pixels, i), kMaxEncodedRun);
    out.push_back(static_cast<std::uint8_t>(count));
    out.push_back(pixels[i]);
    i += count;
  }
}

// Mixed pixels go out as absolute runs of even length; what is left over (fewer than four
// pixels, or the odd last one) goes out as encoded runs.
void emitMixed(std::vector<std::uint8_t>& out, std::span<const ColourIndex> pixels) {
  while (pixels.size() >= kMinAbsoluteRun) {
    const std::size_t count = std::min(pixels.size() & ~std::size_t{1}, kMaxAbsoluteRun);
    out.push_back(0);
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
    pixelData.push_back(0);
    pixelData.push_back(y == 0 ? 1 : 0);  // end of bitmap after the top row, else end of line
  }

  const auto imageSize = static_cast<std::uint32_t>(pixelData.size());
  const std::uint32_t fileSize = kPixelDataOffset + imageSize;

  std::vector<std::uint8_t> file;
  file.reserve(fileSize);
  ByteWriter out(file);

  out.u8('B');
  out.u8('M');
  out.u32(fileSize);
  out.u16(0);
  out.u16(0);
  out.u32(kPixelDataOffset);

  out.u32(kInfoHeaderSize);
  out.u32(static_cast<std::uint32_t>(Canvas::kWidth));
  out.u32(static_cast<std::uint32_t>(Canvas::kHeight));  // positive: rows stored bottom-up
  out.u16(1);                                            // planes
  out.u16(8);                                            // bits per pixel
  out.u32(1);                                            // RLE8
  out.u32(imageSize);
  out.u32(0);  // horizontal resolution
  out.u32(0);  // vertical resolution
  out.u32(256);
  out.u32(0);

  for (const Rgb& colour : colours) {
    out.u8(colour.blue);
    out.u8(colour.green);
    out.u8(colour.red);
    out.u8(0);
  }

  file.insert(file.end(), pixelData.begin(), pixelData.end());
  return file;
}

}  // namespace drawing
