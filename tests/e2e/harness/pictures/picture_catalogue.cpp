#include "picture_catalogue.h"

#include <SDL.h>

#include <memory>
#include <stdexcept>

#include "picture_list.h"

namespace e2e {
namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

}  // namespace

std::string picturePath(const std::string& folder, int index) {
  return folder + "/" + std::string(picture_list::kFileNames.at(static_cast<std::size_t>(index)));
}

// The colour table is read here rather than through SDL's blitter, so that a fault in how the
// viewer converts its pictures for the screen cannot hide in the same conversion on both sides.
RgbImage loadBitmap(const std::string& path) {
  const std::unique_ptr<SDL_Surface, SurfaceDeleter> surface(SDL_LoadBMP(path.c_str()));
  if (!surface) {
    throw std::runtime_error("cannot read " + path + ": " + SDL_GetError());
  }
  const SDL_Palette* palette = surface->format->palette;
  if (surface->format->BitsPerPixel != 8 || palette == nullptr) {
    throw std::runtime_error(path + " is not an 8-bit picture with a colour table");
  }
  RgbImage image{surface->w, surface->h, {}};
  image.pixels.reserve(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 3);
  const auto* rows = static_cast<const std::uint8_t*>(surface->pixels);
  for (int y = 0; y < image.height; ++y) {
    const std::uint8_t* row = rows + static_cast<std::ptrdiff_t>(y) * surface->pitch;
    for (int x = 0; x < image.width; ++x) {
      const SDL_Color colour = palette->colors[row[x]];
      image.pixels.insert(image.pixels.end(), {colour.r, colour.g, colour.b});
    }
  }
  return image;
}

PictureCatalogue::PictureCatalogue(const std::string& folder) {
  for (int index = 0; index < picture_list::kCount; ++index) {
    pictures_.push_back(loadBitmap(picturePath(folder, index)));
    // Two equal pictures would make every sighting of either one ambiguous.
    if (const std::optional<int> twin = identify(pictures_.back()); *twin != index) {
      throw std::runtime_error("pictures " + std::to_string(*twin) + " and " +
                               std::to_string(index) + " are identical");
    }
  }
}

const RgbImage& PictureCatalogue::picture(int index) const {
  return pictures_.at(static_cast<std::size_t>(index));
}

std::optional<int> PictureCatalogue::identify(const RgbImage& image) const {
  for (std::size_t index = 0; index < pictures_.size(); ++index) {
    if (pictures_[index] == image) {
      return static_cast<int>(index);
    }
  }
  return std::nullopt;
}

}  // namespace e2e
