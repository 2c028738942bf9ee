#include "picture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

#include "bad_bitmap.h"
#include "embedded_pictures.h"
#include "rle8_bitmap_file.h"

namespace {

struct SdlSurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SdlSurface = std::unique_ptr<SDL_Surface, SdlSurfaceDeleter>;

SdlSurface loadWithSdl(std::span<const std::byte> file) {
  SDL_RWops* source = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
  return SdlSurface(SDL_LoadBMP_RW(source, 1));
}

// A picture decoded from a whole file, with the memory its pixels live in.
struct DecodedFile {
  std::vector<std::uint8_t> pixels;  // first, so that it outlives the picture
  std::unique_ptr<viewer::Picture> picture;
};

DecodedFile decodeFile(std::span<const std::byte> file) {
  const viewer::Rle8BitmapFile bitmap =
      viewer::readRle8BitmapFile({reinterpret_cast<const std::uint8_t*>(file.data()), file.size()});
  DecodedFile decoded;
  decoded.pixels.resize(bitmap.pixelBytes());
  decoded.picture = viewer::Picture::decode(bitmap, decoded.pixels);
  return decoded;
}

std::span<const std::uint8_t> row(const SDL_Surface* surface, int y) {
  const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
  return {pixels + static_cast<std::ptrdiff_t>(y) * surface->pitch,
          static_cast<std::size_t>(surface->w)};
}

class EmbeddedPicture : public testing::TestWithParam<int> {};

TEST_P(EmbeddedPicture, DecodesAsSdlsBitmapLoaderDoes) {
  const std::span<const std::byte> file = viewer::embeddedPictureFile(GetParam());
  const SdlSurface expected = loadWithSdl(file);
  ASSERT_TRUE(expected) << SDL_GetError();
  const DecodedFile picture = decodeFile(file);
  const SDL_Surface* decoded = picture.picture->surface();

  ASSERT_EQ(decoded->format->format, expected->format->format);
  ASSERT_EQ(decoded->w, expected->w);
  ASSERT_EQ(decoded->h, expected->h);
  for (int y = 0; y < decoded->h; ++y) {
    const auto got = row(decoded, y);
    const auto want = row(expected.get(), y);
    ASSERT_TRUE(std::equal(got.begin(), got.end(), want.begin(), want.end())) << "row " << y;
  }
  const SDL_Palette* gotColours = decoded->format->palette;
  const SDL_Palette* wantColours = expected->format->palette;
  ASSERT_EQ(gotColours->ncolors, wantColours->ncolors);
  for (int i = 0; i < gotColours->ncolors; ++i) {
    const SDL_Color got = gotColours->colors[i];
    const SDL_Color want = wantColours->colors[i];
    EXPECT_TRUE(got.r == want.r && got.g == want.g && got.b == want.b && got.a == want.a)
        << "colour " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(All, EmbeddedPicture, testing::Range(0, viewer::kEmbeddedPictureCount));

// A 3 x 2 RLE8 bitmap of 4 colours whose stored fields a case may then change.
class SmallBitmapFile {
 public:
  SmallBitmapFile() {
    const std::vector<std::uint8_t> data = {3, 1, 0, 0, 0, 3, 0, 1, 2, 0, 0, 1};
    bytes_.resize(kDataOffset);
    bytes_.insert(bytes_.end(), data.begin(), data.end());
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

  std::span<const std::byte> bytes() const { return std::as_bytes(std::span(bytes_)); }

 private:
  static constexpr std::uint32_t kColours = 4;
  static constexpr std::uint32_t kDataOffset = 54 + 4 * kColours;
  std::vector<std::uint8_t> bytes_;
};

TEST(PictureDecode, ReadsASmallBitmapFile) {
  const SmallBitmapFile file;
  const DecodedFile picture = decodeFile(file.bytes());
  const SDL_Surface* surface = picture.picture->surface();
  ASSERT_EQ(surface->w, 3);
  ASSERT_EQ(surface->h, 2);
  EXPECT_EQ(std::vector(row(surface, 0).begin(), row(surface, 0).end()),
            (std::vector<std::uint8_t>{0, 1, 2}));
  EXPECT_EQ(std::vector(row(surface, 1).begin(), row(surface, 1).end()),
            (std::vector<std::uint8_t>{1, 1, 1}));
}

TEST(PictureDecode, RefusesAFileWithWrongHeaderFields) {
  struct Case {
    const char* name;
    std::size_t at;
    bool wide;
    std::uint32_t value;
  };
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
      file.put32(c.at, c.value);
    } else {
      file.put16(c.at, c.value);
    }
    EXPECT_THROW(decodeFile(file.bytes()), viewer::BadBitmap) << c.name;
  }
}

TEST(PictureDecode, RefusesAFileCutShort) {
  for (const std::size_t size : std::initializer_list<std::size_t>{0, 1, 30, 53, 60, 70, 75, 81}) {
    SmallBitmapFile file;
    file.cutTo(size);
    EXPECT_THROW(decodeFile(file.bytes()), viewer::BadBitmap) << size << " bytes";
  }
}

}  // namespace
