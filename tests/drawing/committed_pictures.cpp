/*
 * Loads a committed picture's bytes from the picture directory and keeps each picture's strict
 * decode after its first use. Suites that look at the same picture therefore read and decode it
 * only once.
 */
#include "committed_pictures.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "picture_set.h"

namespace picture_tests {

std::vector<std::uint8_t> committedPictureFile(int picture) {
  const std::filesystem::path path =
      std::filesystem::path(VARNOK_PICTURE_DIR) / drawing::pictureFileName(picture);
  std::ifstream file(path, std::ios::binary);
  // A file that cannot be opened yields an empty vector rather than an exception.
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

const StrictBitmap& committedPicture(int picture) {
  // at() throws for a picture outside 0 to kPictureCount - 1. An empty slot means the picture has
  // not been read yet.
  static std::array<std::optional<StrictBitmap>, drawing::kPictureCount> cache;
  auto& slot = cache.at(static_cast<std::size_t>(picture));
  if (!slot) slot = readStrictBitmap(committedPictureFile(picture));
  return *slot;
}

std::string pictureTestName(const testing::TestParamInfo<int>& picture) {
  return "Picture" + std::to_string(picture.param);
}

}  // namespace picture_tests
