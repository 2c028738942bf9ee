#include "picture.h"

#include <SDL.h>

#include <array>
#include <memory>

#include "rle8_bitmap_file.h"
#include "rle8_decoder.h"
#include "sdl_error.h"

namespace viewer {
namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

// The colour table as SDL keeps a palette: entries past the table's end stay white, as a new
// SDL palette is.
std::array<SDL_Color, 256> paletteOf(const Rle8BitmapFile& bitmap) {
  std::array<SDL_Color, 256> colours;
  colours.fill({0xFF, 0xFF, 0xFF, SDL_ALPHA_OPAQUE});
  for (int entry = 0; entry < bitmap.colourCount(); ++entry) {
    const BitmapColour colour = bitmap.colour(entry);
    colours[static_cast<std::size_t>(entry)] = {colour.red, colour.green, colour.blue,
                                                SDL_ALPHA_OPAQUE};
  }
  return colours;
}

// Whether the picture can be decoded straight into the target's pixels: 32-bit colours, room
// for every row, and memory that can be written without locking.
bool takesDecodedColours(const SDL_Surface* target, int width, int height) {
  return target->format->BytesPerPixel == 4 && target->pitch % 4 == 0 && target->w >= width &&
         target->h >= height && !SDL_MUSTLOCK(target);
}

// Each colour index becomes the target's own pixel value for its colour, as a blit from an
// 8-bit surface would map it.
void decodeInto(const Rle8BitmapFile& bitmap, SDL_Surface* target) {
  const std::array<SDL_Color, 256> palette = paletteOf(bitmap);
  std::array<std::uint32_t, 256> colours{};
  for (std::size_t entry = 0; entry < colours.size(); ++entry) {
    colours[entry] = SDL_MapRGB(target->format, palette[entry].r, palette[entry].g,
                                palette[entry].b);
  }
  const auto pitch = static_cast<std::size_t>(target->pitch) / 4;
  const std::span<std::uint32_t> pixels(static_cast<std::uint32_t*>(target->pixels),
                                        pitch * static_cast<std::size_t>(target->h));
  decodeRle8(bitmap.pixelData, MappedPixels{pixels, bitmap.width, bitmap.height, pitch, colours});
}

// Any other target: decoded into an 8-bit surface of its own, which SDL converts and clips.
void convertInto(const Rle8BitmapFile& bitmap, SDL_Surface* target) {
  const std::unique_ptr<SDL_Surface, SurfaceDeleter> indexed(SDL_CreateRGBSurfaceWithFormat(
      0, bitmap.width, bitmap.height, 8, SDL_PIXELFORMAT_INDEX8));
  requireSdl(indexed != nullptr, "SDL_CreateRGBSurfaceWithFormat");
  const std::array<SDL_Color, 256> palette = paletteOf(bitmap);
  requireSdl(SDL_SetPaletteColors(indexed->format->palette, palette.data(), 0, 256) == 0,
             "SDL_SetPaletteColors");
  const auto pitch = static_cast<std::size_t>(indexed->pitch);
  decodeRle8(bitmap.pixelData,
             IndexedPixels{{static_cast<std::uint8_t*>(indexed->pixels),
                            pitch * static_cast<std::size_t>(bitmap.height)},
                           bitmap.width,
                           bitmap.height,
                           pitch});
  requireSdl(SDL_BlitSurface(indexed.get(), nullptr, target, nullptr) == 0, "SDL_BlitSurface");
}

}  // namespace

void Picture::paint(SDL_Surface* target) const {
  const Rle8BitmapFile bitmap = readRle8BitmapFile(file_);
  if (takesDecodedColours(target, bitmap.width, bitmap.height)) {
    decodeInto(bitmap, target);
  } else {
    convertInto(bitmap, target);
  }
}

}  // namespace viewer
