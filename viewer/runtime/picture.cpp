#include "picture.h"

#include <SDL.h>

#include <array>

#include "rle8_decoder.h"
#include "sdl_error.h"

namespace viewer {
namespace {

void setColours(SDL_Surface* surface, const Rle8BitmapFile& bitmap) {
  std::array<SDL_Color, 256> colours{};
  const int count = bitmap.colourCount();
  for (int entry = 0; entry < count; ++entry) {
    const BitmapColour colour = bitmap.colour(entry);
    colours[static_cast<std::size_t>(entry)] = {colour.red, colour.green, colour.blue,
                                                SDL_ALPHA_OPAQUE};
  }
  requireSdl(SDL_SetPaletteColors(surface->format->palette, colours.data(), 0, count) == 0,
             "SDL_SetPaletteColors");
}

}  // namespace

std::unique_ptr<Picture> Picture::decode(const Rle8BitmapFile& bitmap,
                                         std::span<std::uint8_t> pixels) {
  // Decoded first, so that SDL is never handed memory too small for the surface.
  decodeRle8(bitmap.pixelData, {pixels, bitmap.width, bitmap.height, bitmap.rowBytes()});
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      pixels.data(), bitmap.width, bitmap.height, 8, bitmap.width, SDL_PIXELFORMAT_INDEX8);
  requireSdl(surface != nullptr, "SDL_CreateRGBSurfaceWithFormatFrom");
  std::unique_ptr<Picture> picture(new Picture(surface));
  setColours(surface, bitmap);
  return picture;
}

void Picture::SurfaceDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

}  // namespace viewer
