/*
 * Decodes RLE8 pixel data while collecting readable fault messages instead of stopping at the
 * first problem. readStrictRow reads one row from a given offset and reports where it stopped.
 * readStrictBitmap uses the viewer's reader for the headers, checks the fields our files fix, and
 * copies the colour table. It then reads each stored row followed by its closing escape. Finally
 * it reverses the stored rows, so pixels come out top row first.
 */
#include "strict_rle8_reader.h"

#include <algorithm>

#include "bad_bitmap.h"
#include "bitmap_format.h"
#include "canvas.h"
#include "rle8_bitmap_file.h"

namespace picture_tests {
namespace {

namespace format = bitmap_format;
using format::kDelta;
using format::kEndOfBitmap;
using format::kEndOfLine;
using format::kEscape;

// Suffix for fault messages, giving the offset within the span being read.
std::string at(std::size_t offset) { return " at byte " + std::to_string(offset); }

// Adds a fault naming the field and both values when they differ. Several field faults can build
// up before the caller stops.
void expectField(std::vector<std::string>& faults, const char* name, std::size_t value,
                 std::size_t expected) {
  if (value != expected) {
    faults.push_back(std::string(name) + " is " + std::to_string(value) + ", not " +
                     std::to_string(expected));
  }
}

}  // namespace

StrictRow readStrictRow(std::span<const std::uint8_t> data, std::size_t start, std::size_t width) {
  StrictRow row;
  std::size_t i = start;
  // Each pass consumes one two-byte code.
  while (row.pixels.size() < width) {
    if (i + 2 > data.size()) {
      row.faults.push_back("data ends inside a row" + at(i));
      break;
    }
    const std::uint8_t count = data[i];
    const std::uint8_t second = data[i + 1];
    const std::size_t left = width - row.pixels.size();
    // A first byte other than the escape is an encoded run: count copies of the second byte. An
    // over-long run is reported but clipped to what is left, so the row never exceeds width. For
    // example, at width 4 the bytes 2, 5 give two pixels of 5, and the reader then faults because
    // the data ends.
    if (count != kEscape) {
      if (count > left) row.faults.push_back("encoded run crosses the row's end" + at(i));
      row.pixels.insert(row.pixels.end(), std::min<std::size_t>(count, left), second);
      i += 2;
      continue;
    }
    // The caller reads the row's closing escape, so an end code or a delta before the row is full
    // is a fault here.
    if (second == kEndOfLine || second == kEndOfBitmap || second == kDelta) {
      row.faults.push_back("escape " + std::to_string(second) + " after " +
                           std::to_string(row.pixels.size()) + " pixels of a row" + at(i));
      break;
    }
    // An absolute run must be even and lie within the format's shortest and longest lengths.
    if (second % 2 != 0 || second < format::kShortestAbsoluteRun ||
        second > format::kLongestAbsoluteRun) {
      row.faults.push_back("absolute run of " + std::to_string(second) + at(i));
    }
    if (second > left) row.faults.push_back("absolute run crosses the row's end" + at(i));
    // Stops if the run's bytes are not all present, so the copy below never reads past the data.
    if (i + 2 + second > data.size()) {
      row.faults.push_back("data ends inside an absolute run" + at(i));
      break;
    }
    const auto first = data.begin() + static_cast<std::ptrdiff_t>(i + 2);
    row.pixels.insert(row.pixels.end(), first,
                      first + static_cast<std::ptrdiff_t>(std::min<std::size_t>(second, left)));
    i += 2 + std::size_t{second} + std::size_t{second} % 2;  // an odd run would carry a pad byte
  }
  // end is the offset just after the last code read; the caller looks for the closing escape
  // there.
  row.end = i;
  return row;
}

StrictBitmap readStrictBitmap(std::span<const std::uint8_t> file) {
  StrictBitmap bitmap;
  viewer::Rle8BitmapFile parts;
  // The viewer's reader parses the headers. Anything it rejects becomes the only fault.
  try {
    parts = viewer::readRle8BitmapFile(file);
  } catch (const viewer::BadBitmap& bad) {
    bitmap.faults.emplace_back(bad.what());
    return bitmap;
  }
  // What the viewer's reader leaves open, our files settle: the picture's size, a full colour
  // table, the pixel data right after it and filling the rest of the file, and the sizes that
  // the headers give.
  std::vector<std::string>& faults = bitmap.faults;
  expectField(faults, "width", std::size_t(parts.width), drawing::Canvas::kWidth);
  expectField(faults, "height", std::size_t(parts.height), drawing::Canvas::kHeight);
  expectField(faults, "colour count", std::size_t(parts.colourCount()), format::kMostColours);
  expectField(faults, "pixel data offset", std::size_t(parts.pixelData.data() - file.data()),
              format::kPixelDataOffset);
  // The pixel data must run to the end of the file.
  expectField(faults, "image size", parts.pixelData.size(), file.size() - format::kPixelDataOffset);
  expectField(faults, "file size", format::readU32(file, format::field::kFileSize), file.size());
  // Field faults stop here, before any row is decoded with a wrong width or offset.
  if (!faults.empty()) return bitmap;

  bitmap.width = parts.width;
  bitmap.height = parts.height;
  for (std::size_t entry = 0; entry < bitmap.colours.size(); ++entry) {
    const format::Colour colour = parts.colour(static_cast<int>(entry));
    bitmap.colours[entry] = {colour.red, colour.green, colour.blue};
  }

  const auto width = static_cast<std::size_t>(bitmap.width);
  const std::span<const std::uint8_t> data = parts.pixelData;
  std::vector<std::vector<drawing::ColourIndex>> storedRows;
  std::size_t i = 0;
  for (int stored = 0; stored < bitmap.height; ++stored) {
    StrictRow row = readStrictRow(data, i, width);
    bitmap.faults.insert(bitmap.faults.end(), row.faults.begin(), row.faults.end());
    // Short rows are padded with entry 0, so each stored row is exactly width long and pixels
    // stays height × width.
    row.pixels.resize(width, 0);
    storedRows.push_back(std::move(row.pixels));
    i = row.end;
    const bool last = stored == bitmap.height - 1;
    const std::uint8_t closing = last ? kEndOfBitmap : kEndOfLine;
    // Each row must be followed by an escape and end-of-line, or by end-of-bitmap after the last
    // row. Without it the next row's start is unknown, so reading stops.
    if (i + 2 > data.size() || data[i] != kEscape || data[i + 1] != closing) {
      bitmap.faults.push_back("stored row " + std::to_string(stored) + " is not closed by " +
                              (last ? "end-of-bitmap" : "end-of-line") +
                              at(format::kPixelDataOffset + i));
      return bitmap;
    }
    i += 2;
  }
  // Bytes after the end-of-bitmap are a fault, but the pixels are still returned.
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
