/*
 * Turns a bitmap file held in memory into an SDL surface owned by a Picture, which frees it
 * through the deleter.
 */
#include "picture.h"

#include <SDL.h>

#include <climits>

#include "sdl_error.h"

namespace viewer {

std::unique_ptr<Picture> Picture::decode(std::span<const std::byte> bitmapFile) {
  // SDL_RWFromConstMem takes an int size, so a larger span is refused before the cast.
  requireSdl(bitmapFile.size() <= INT_MAX, "SDL_RWFromConstMem");
  SDL_RWops* file = SDL_RWFromConstMem(bitmapFile.data(), static_cast<int>(bitmapFile.size()));
  requireSdl(file != nullptr, "SDL_RWFromConstMem");
  SDL_Surface* surface = SDL_LoadBMP_RW(file, 1);  // 1: closes `file` in every case
  requireSdl(surface != nullptr, "SDL_LoadBMP_RW");
  // new is used because the constructor is private.
  return std::unique_ptr<Picture>(new Picture(surface));
}

void Picture::SurfaceDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

}  // namespace viewer
