/*
 * Checks that viewer::Picture decodes bitmap files and paints them as SDL does. Each embedded
 * picture is loaded by both SDL_LoadBMP_RW and Picture; the SDL surface is blitted and the Picture
 * painted onto two identical pre-filled targets of several formats and sizes, and their rows are
 * compared byte for byte. A handmade RLE8 file from SmallBitmapFile checks the decoded pixel
 * values, and changing or truncating its fields checks that each bad file throws BadBitmap.
 */
#include "picture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "bad_bitmap.h"
#include "embedded_pictures.h"

namespace {

struct SdlSurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SdlSurface = std::unique_ptr<SDL_Surface, SdlSurfaceDeleter>;

SdlSurface loadWithSdl(std::span<const std::byte> file) {
  // The 1 passed to SDL_LoadBMP_RW makes SDL close the RWops itself, so nothing else frees it.
  SDL_RWops* source = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
  return SdlSurface(SDL_LoadBMP_RW(source, 1));
}

SdlSurface surfaceOf(int width, int height, Uint32 format) {
  SdlSurface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 0, format));
  // A colour no picture has, so that a pixel left unpainted shows.
  SDL_FillRect(surface.get(), nullptr, SDL_MapRGB(surface->format, 0x12, 0x34, 0x56));
  return surface;
}

viewer::Picture pictureOf(std::span<const std::byte> file) {
  return viewer::Picture({reinterpret_cast<const std::uint8_t*>(file.data()), file.size()});
}

// The span holds w * BytesPerPixel bytes, not pitch, so row padding is never compared; a
// 1000-pixel RGB565 row gives 2000 bytes.
std::span<const std::uint8_t> row(const SDL_Surface* surface, int y) {
  const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
  return {pixels + static_cast<std::ptrdiff_t>(y) * surface->pitch,
          static_cast<std::size_t>(surface->w * surface->format->BytesPerPixel)};
}

// The window surfaces the program meets: X11's, Wayland's, one that SDL must convert to, and
// one smaller than the picture, which clips it.
struct Target {
  const char* name;
  Uint32 format;
  int width;
  int height;
};
constexpr Target kTargets[] = {
    {"32-bit RGB", SDL_PIXELFORMAT_RGB888, 1000, 460},
    {"32-bit ARGB", SDL_PIXELFORMAT_ARGB8888, 1000, 460},
    {"16-bit RGB", SDL_PIXELFORMAT_RGB565, 1000, 460},
    {"smaller than the picture", SDL_PIXELFORMAT_RGB888, 640, 300},
    {"larger than the picture", SDL_PIXELFORMAT_RGB888, 1010, 470},
};

class EmbeddedPicture : public testing::TestWithParam<int> {};

TEST_P(EmbeddedPicture, PaintsAsABlitOfSdlsBitmapLoaderDoes) {
  const std::span<const std::byte> file = viewer::embeddedPictureFile(GetParam());
  const SdlSurface loaded = loadWithSdl(file);
  ASSERT_TRUE(loaded) << SDL_GetError();
  ASSERT_EQ(loaded->w, 1000);
  ASSERT_EQ(loaded->h, 460);
  const viewer::Picture picture = pictureOf(file);
  // Each target gets a fresh pair filled with the marker colour, so in the larger target the
  // border outside 1000 x 460 must stay unpainted in both.
  for (const Target& target : kTargets) {
    const SdlSurface expected = surfaceOf(target.width, target.height, target.format);
    ASSERT_EQ(SDL_BlitSurface(loaded.get(), nullptr, expected.get(), nullptr), 0) << SDL_GetError();
    const SdlSurface painted = surfaceOf(target.width, target.height, target.format);
    picture.paint(painted.get());
    for (int y = 0; y < target.height; ++y) {
      const auto got = row(painted.get(), y);
      const auto want = row(expected.get(), y);
      ASSERT_TRUE(std::equal(got.begin(), got.end(), want.begin(), want.end()))
          << target.name << ", row " << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(All, EmbeddedPicture, testing::Range(0, viewer::kEmbeddedPictureCount));

// A 3 x 2 RLE8 bitmap of 4 colours whose stored fields a case may then change.
class SmallBitmapFile {
 public:
  SmallBitmapFile() {
    // RLE8 runs: 3,1 is three pixels of index 1; 0,0 ends the line; 0,3 then 0,1,2 is an absolute
    // run of three, padded by one 0 to an even length; 0,1 ends the bitmap. The height is
    // positive, so rows are stored bottom-up: the bottom row is 1,1,1 and the top row 0,1,2.
    const std::vector<std::uint8_t> data = {3, 1, 0, 0, 0, 3, 0, 1, 2, 0, 0, 1};
    bytes_.resize(kDataOffset);
    bytes_.insert(bytes_.end(), data.begin(), data.end());
    // BMP fields: file size at 2, data offset at 10, a 40-byte info header at 14, then width,
    // height, planes, bits per pixel, compression 1 (RLE8), image size and colours used.
    put16(0, 'B' | 'M' << 8);
    put32(2, static_cast<std::uint32_t>(bytes_.size()));
    put32(10, kDataOffset);
    put32(14, 40);
    put32(18, 3);
    put32(22, 2);
    put16(26, 1);
    put16(28, 8);
    put32(30, 1);
    put32(34, static_cast<std::uint32_t>(data.size()));
    put32(46, kColours);
    // Entry 0 stays zero, which is black; entry 3 is never used by the data.
    putColour(1, 0x102030);
    putColour(2, 0xFFEEDD);
    putColour(3, 0x0000FF);
  }

  void put16(std::size_t at, std::uint32_t value) {
    bytes_[at] = static_cast<std::uint8_t>(value);
    bytes_[at + 1] = static_cast<std::uint8_t>(value >> 8);
  }
  void put32(std::size_t at, std::uint32_t value) {
    put16(at, value & 0xFFFF);
    put16(at + 2, value >> 16);
  }
  void cutTo(std::size_t size) { bytes_.resize(size); }
  // Entry `entry` of the colour table, given as 0xRRGGBB; the file stores blue first.
  void putColour(std::size_t entry, std::uint32_t rgb) {
    // 54 is the 14-byte file header plus the 40-byte info header; each entry takes 4 bytes, blue,
    // green, red, then one left zero.
    const std::size_t at = 54 + 4 * entry;
    bytes_[at] = static_cast<std::uint8_t>(rgb);
    bytes_[at + 1] = static_cast<std::uint8_t>(rgb >> 8);
    bytes_[at + 2] = static_cast<std::uint8_t>(rgb >> 16);
  }

  std::span<const std::byte> bytes() const { return std::as_bytes(std::span(bytes_)); }

 private:
  static constexpr std::uint32_t kColours = 4;
  // 54 + 16 = 70, so the whole file is 70 + 12 = 82 bytes.
  static constexpr std::uint32_t kDataOffset = 54 + 4 * kColours;
  std::vector<std::uint8_t> bytes_;
};

// Reads the file and paints it into a 32-bit surface of the small file's size.
SdlSurface paintFile(std::span<const std::byte> file) {
  SdlSurface surface = surfaceOf(3, 2, SDL_PIXELFORMAT_RGB888);
  pictureOf(file).paint(surface.get());
  return surface;
}

std::vector<Uint32> pixelsOf(const SDL_Surface* surface, int y) {
  // Reading rows as Uint32 is sound only because paintFile's RGB888 surface has 4 bytes per pixel.
  const auto* first = reinterpret_cast<const Uint32*>(row(surface, y).data());
  return {first, first + surface->w};
}

TEST(PictureDecode, ReadsASmallBitmapFile) {
  const SmallBitmapFile file;
  const SdlSurface surface = paintFile(file.bytes());
  // Its colours 0 to 2, as the file's table gives them.
  const std::vector<Uint32> colours = {0x000000, 0x102030, 0xFFEEDD};
  EXPECT_EQ(pixelsOf(surface.get(), 0), (std::vector<Uint32>{colours[0], colours[1], colours[2]}));
  EXPECT_EQ(pixelsOf(surface.get(), 1), (std::vector<Uint32>{colours[1], colours[1], colours[1]}));
}

TEST(PictureDecode, RefusesAFileWithWrongHeaderFields) {
  struct Case {
    const char* name;
    std::size_t at;
    bool wide;
    std::uint32_t value;
  };
  // Worked limits: an offset of 66 falls before the table's end at 70; 70 + 13 runs one byte past
  // the 82-byte file; 70 + 10 drops the closing 0,1 pair; a 5-colour table ends at 74, past the
  // data at 70; 257 colours exceeds what 8 bits can index.
  const Case cases[] = {
      {"signature", 0, false, 'B' | 'A' << 8},
      {"pixel data offset inside the colour table", 10, true, 54 + 4 * 3},
      {"pixel data offset past the file's end", 10, true, 1000},
      {"core header of 12 bytes", 14, true, 12},
      {"width 0", 18, true, 0},
      {"negative width", 18, true, 0xFFFFFFFD},
      {"height stored top-down", 22, true, 0xFFFFFFFE},
      {"width far too large", 18, true, 0x7FFFFFFF},
      {"2 planes", 26, false, 2},
      {"4 bits per pixel", 28, false, 4},
      {"uncompressed", 30, true, 0},
      {"RLE4", 30, true, 2},
      {"image size past the file's end", 34, true, 13},
      {"image size of 4 billion", 34, true, 0xFFFFFFFF},
      {"257 colours", 46, true, 257},
      {"colour table past the pixel data", 46, true, 5},
      {"pixel data cut short by the image size", 34, true, 10},
  };
  for (const Case& c : cases) {
    SmallBitmapFile file;
    if (c.wide) {
      // Fields of 16 bits (signature, planes, bits per pixel) must be written with put16 so that
      // the next field is left intact.
      file.put32(c.at, c.value);
    } else {
      file.put16(c.at, c.value);
    }
    EXPECT_THROW(paintFile(file.bytes()), viewer::BadBitmap) << c.name;
  }
}

TEST(PictureDecode, RefusesAFileCutShort) {
  // Cuts fall inside the signature (0, 1), the header (30, 53), the colour table (60), exactly at
  // the data offset with no pixels (70), inside the runs (75), and one byte short of the 82-byte
  // file (81).
  for (const std::size_t size : std::initializer_list<std::size_t>{0, 1, 30, 53, 60, 70, 75, 81}) {
    SmallBitmapFile file;
    file.cutTo(size);
    EXPECT_THROW(paintFile(file.bytes()), viewer::BadBitmap) << size << " bytes";
  }
}

}  // namespace
