#include "strict_rle8_reader.h"

#include <algorithm>

namespace picture_tests {
namespace {

constexpr std::uint8_t kEscape = 0;
constexpr std::uint8_t kEndOfLine = 0;
constexpr std::uint8_t kEndOfBitmap = 1;
constexpr std::uint8_t kDelta = 2;
constexpr std::uint32_t kPixelDataOffset = 1078;

class LittleEndian {
 public:
  explicit LittleEndian(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  std::uint32_t u16(std::size_t at) const {
    return at + 2 <= bytes_.size() ? std::uint32_t(bytes_[at] | bytes_[at + 1] << 8) : 0;
  }
  std::uint32_t u32(std::size_t at) const { return u16(at) | u16(at + 2) << 16; }

 private:
  std::span<const std::uint8_t> bytes_;
};

std::string at(std::size_t offset) { return " at byte " + std::to_string(offset); }

struct HeaderField {
  const char* name;
  std::size_t offset;
  bool wide;  // 32 bits, else 16
  std::uint32_t expected;
};

}  // namespace

StrictRow readStrictRow(std::span<const std::uint8_t> data, std::size_t start, std::size_t width) {
  StrictRow row;
  std::size_t i = start;
  while (row.pixels.size() < width) {
    if (i + 2 > data.size()) {
      row.faults.push_back("data ends inside a row" + at(i));
      break;
    }
    const std::uint8_t count = data[i];
    const std::uint8_t second = data[i + 1];
    const std::size_t left = width - row.pixels.size();
    if (count != kEscape) {
      if (count > left) row.faults.push_back("encoded run crosses the row's end" + at(i));
      row.pixels.insert(row.pixels.end(), std::min<std::size_t>(count, left), second);
      i += 2;
      continue;
    }
    if (second == kEndOfLine || second == kEndOfBitmap || second == kDelta) {
      row.faults.push_back("escape " + std::to_string(second) + " after " +
                           std::to_string(row.pixels.size()) + " pixels of a row" + at(i));
      break;
    }
    if (second % 2 != 0 || second < 4 || second > 254) {
      row.faults.push_back("absolute run of " + std::to_string(second) + at(i));
    }
    if (second > left) row.faults.push_back("absolute run crosses the row's end" + at(i));
    if (i + 2 + second > data.size()) {
      row.faults.push_back("data ends inside an absolute run" + at(i));
      break;
    }
    const auto first = data.begin() + static_cast<std::ptrdiff_t>(i + 2);
    row.pixels.insert(row.pixels.end(), first,
                      first + static_cast<std::ptrdiff_t>(std::min<std::size_t>(second, left)));
    i += 2 + std::size_t{second} + std::size_t{second} % 2;  // an odd run would carry a pad byte
  }
  row.end = i;
  return row;
}

StrictBitmap readStrictBitmap(std::span<const std::uint8_t> file) {
  StrictBitmap bitmap;
  if (file.size() < kPixelDataOffset) {
    bitmap.faults.push_back("shorter than its headers and colour table");
    return bitmap;
  }
  const LittleEndian read(file);
  const auto fileSize = static_cast<std::uint32_t>(file.size());
  const HeaderField fields[] = {
      {"signature", 0, false, 'B' | 'M' << 8},
      {"file size", 2, true, fileSize},
      {"first reserved field", 6, false, 0},
      {"second reserved field", 8, false, 0},
      {"pixel data offset", 10, true, kPixelDataOffset},
      {"information header size", 14, true, 40},
      {"width", 18, true, 1000},
      {"height", 22, true, 460},
      {"planes", 26, false, 1},
      {"bits per pixel", 28, false, 8},
      {"compression", 30, true, 1},
      {"image size", 34, true, fileSize - std::uint32_t{kPixelDataOffset}},
      {"horizontal resolution", 38, true, 0},
      {"vertical resolution", 42, true, 0},
      {"colours used", 46, true, 256},
      {"colours important", 50, true, 0},
  };
  for (const HeaderField& field : fields) {
    const std::uint32_t value = field.wide ? read.u32(field.offset) : read.u16(field.offset);
    if (value != field.expected) {
      bitmap.faults.push_back(std::string(field.name) + " is " + std::to_string(value) + ", not " +
                              std::to_string(field.expected));
    }
  }
  if (!bitmap.faults.empty()) return bitmap;

  bitmap.width = 1000;
  bitmap.height = 460;
  for (std::size_t entry = 0; entry < 256; ++entry) {
    const std::size_t base = 54 + 4 * entry;
    bitmap.colours[entry] = {file[base + 2], file[base + 1], file[base]};
    if (file[base + 3] != 0)
      bitmap.faults.push_back("colour " + std::to_string(entry) + " has a non-zero fourth byte");
  }

  const auto width = static_cast<std::size_t>(bitmap.width);
  const std::span<const std::uint8_t> data = file.subspan(kPixelDataOffset);
  std::vector<std::vector<drawing::ColourIndex>> storedRows;
  std::size_t i = 0;
  for (int stored = 0; stored < bitmap.height; ++stored) {
    StrictRow row = readStrictRow(data, i, width);
    bitmap.faults.insert(bitmap.faults.end(), row.faults.begin(), row.faults.end());
    row.pixels.resize(width, 0);
    storedRows.push_back(std::move(row.pixels));
    i = row.end;
    const bool last = stored == bitmap.height - 1;
    const std::uint8_t closing = last ? kEndOfBitmap : kEndOfLine;
    if (i + 2 > data.size() || data[i] != kEscape || data[i + 1] != closing) {
      bitmap.faults.push_back("stored row " + std::to_string(stored) + " is not closed by " +
                              (last ? "end-of-bitmap" : "end-of-line") + at(kPixelDataOffset + i));
      return bitmap;
    }
    i += 2;
  }
  if (i != data.size()) {
    bitmap.faults.push_back(std::to_string(data.size() - i) + " bytes after the end-of-bitmap");
  }
  // The first stored row is the bottom one.
  for (auto row = storedRows.rbegin(); row != storedRows.rend(); ++row) {
    bitmap.pixels.insert(bitmap.pixels.end(), row->begin(), row->end());
  }
  return bitmap;
}

}  // namespace picture_tests
