#pragma once

#include <cstddef>
#include <memory>
#include <span>

struct SDL_Surface;

namespace viewer {

// One picture as an image holder holds it: an 8-bit surface with its colour table, decoded
// once and never copied.
class Picture {
 public:
  // Decodes a bitmap file held in memory; throws SdlError if SDL cannot read it.
  static std::unique_ptr<Picture> decode(std::span<const std::byte> bitmapFile);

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
