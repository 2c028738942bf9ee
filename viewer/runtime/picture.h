#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "rle8_bitmap_file.h"

struct SDL_Surface;

namespace viewer {

// One picture as an image holder holds it: an 8-bit surface with its colour table, decoded
// once and never copied. Its pixels live in memory the picture does not own.
class Picture {
 public:
  // Decodes `bitmap` into `pixels`, which must outlive the picture and hold its
  // width x height bytes; throws BadBitmap if the pixel data is malformed or `pixels` too
  // small, or SdlError if SDL cannot make the surface.
  static std::unique_ptr<Picture> decode(const Rle8BitmapFile& bitmap,
                                         std::span<std::uint8_t> pixels);

  // Blitting caches a colour mapping inside the surface, so SDL wants it non-const even
  // though the pixels never change.
  SDL_Surface* surface() const { return surface_.get(); }

 private:
  struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
  };
  explicit Picture(SDL_Surface* surface) : surface_(surface) {}

  std::unique_ptr<SDL_Surface, SurfaceDeleter> surface_;
};

}  // namespace viewer
