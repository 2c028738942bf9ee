/*
 * Wraps each embedded bitmap file in a Picture at construction and hands out pointers to those
 * Pictures by index.
 */
#include "built_in_pictures.h"

#include <stdexcept>

#include "embedded_pictures.h"

namespace viewer {

BuiltInPictures::BuiltInPictures() {
  // Reserving the full count means emplace_back never reallocates, so pointers handed out by at()
  // stay valid.
  pictures_.reserve(kEmbeddedPictureCount);
  for (int i = 0; i < kEmbeddedPictureCount; ++i) {
    const std::span<const std::byte> file = embeddedPictureFile(i);
    pictures_.emplace_back(
        std::span{reinterpret_cast<const std::uint8_t*>(file.data()), file.size()});
  }
}

PictureRef BuiltInPictures::at(int index) const {
  if (index < 0 || index >= static_cast<int>(pictures_.size())) {
    throw std::out_of_range("no image holder with that index");
  }
  return &pictures_[static_cast<std::size_t>(index)];
}

}  // namespace viewer
