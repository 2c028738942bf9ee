/*
 * Decodes UTF-8 sequence by sequence: the lead byte gives the length and first bits, and each
 * continuation byte adds six bits. The result is refused if it is overlong, a surrogate or above
 * 0x10FFFF.
 */
#include "utf8_code_points.h"

#include <cstddef>

namespace viewer {
namespace {

struct SequenceStart {
  std::size_t length;  // 0: not a lead byte
  char32_t bits;       // the code point bits the lead byte carries
  char32_t lowest;     // the smallest code point of that length, to refuse overlong forms
};

SequenceStart sequenceStart(unsigned char lead) {
  if (lead < 0x80) return {1, lead, 0};
  if ((lead & 0xE0) == 0xC0) return {2, lead & 0x1FU, 0x80};
  if ((lead & 0xF0) == 0xE0) return {3, lead & 0x0FU, 0x800};
  if ((lead & 0xF8) == 0xF0) return {4, lead & 0x07U, 0x10000};
  return {0, 0, 0};
}

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

bool isScalarValue(char32_t codePoint) {
  return codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF);
}

}  // namespace

std::vector<char32_t> decodeUtf8(std::string_view text) {
  std::vector<char32_t> codePoints;
  std::size_t at = 0;
  while (at < text.size()) {
    const SequenceStart start = sequenceStart(static_cast<unsigned char>(text[at]));
    char32_t codePoint = start.bits;
    // A sequence cut short by the end of the text is malformed, so only its lead byte is consumed.
    bool wellFormed = start.length != 0 && at + start.length <= text.size();
    for (std::size_t i = 1; wellFormed && i < start.length; ++i) {
      const auto byte = static_cast<unsigned char>(text[at + i]);
      wellFormed = isContinuation(byte);
      codePoint = (codePoint << 6) | (byte & 0x3FU);
    }
    // For example, C0 80 gives 0, which is below 0x80 and so refused as overlong. ED A0 80 gives
    // 0xD800, a surrogate.
    wellFormed = wellFormed && codePoint >= start.lowest && isScalarValue(codePoint);
    codePoints.push_back(wellFormed ? codePoint : kReplacementCharacter);
    // Skipping just one byte on failure lets a valid sequence right after it still decode.
    at += wellFormed ? start.length : 1;
  }
  return codePoints;
}

}  // namespace viewer
