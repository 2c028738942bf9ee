#include "built_in_pictures.h"

#include <stdexcept>

#include "embedded_pictures.h"

namespace viewer {
namespace {

std::vector<Rle8BitmapFile> readBuiltInFiles() {
  std::vector<Rle8BitmapFile> files;
  for (int i = 0; i < kEmbeddedPictureCount; ++i) {
    const std::span<const std::byte> file = embeddedPictureFile(i);
    files.push_back(
        readRle8BitmapFile({reinterpret_cast<const std::uint8_t*>(file.data()), file.size()}));
  }
  return files;
}

std::size_t totalPixelBytes(const std::vector<Rle8BitmapFile>& files) {
  std::size_t total = 0;
  for (const Rle8BitmapFile& file : files) total += file.pixelBytes();
  return total;
}

}  // namespace

BuiltInPictures::BuiltInPictures() : BuiltInPictures(readBuiltInFiles()) {}

BuiltInPictures::BuiltInPictures(const std::vector<Rle8BitmapFile>& files)
    : pixels_(totalPixelBytes(files)) {
  for (const Rle8BitmapFile& file : files) {
    pictures_.push_back(Picture::decode(file, pixels_.take(file.pixelBytes())));
  }
}

PictureRef BuiltInPictures::at(int index) const {
  if (index < 0 || index >= static_cast<int>(pictures_.size())) {
    throw std::out_of_range("no image holder with that index");
  }
  return pictures_[static_cast<std::size_t>(index)].get();
}

}  // namespace viewer
