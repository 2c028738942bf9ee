#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rgb_image.h"

namespace e2e {

// The 21 picture files, picture-00.bmp to picture-20.bmp, decoded into 24-bit colour, against
// which a window's contents are recognised pixel for pixel.
class PictureCatalogue {
 public:
  static constexpr int kPictureCount = 21;

  explicit PictureCatalogue(const std::string& folder);

  const RgbImage& picture(int index) const;
  // The index of the picture that `image` equals exactly, if any.
  std::optional<int> identify(const RgbImage& image) const;

 private:
  std::vector<RgbImage> pictures_;
};

// An 8-bit bitmap file in 24-bit colour, each index looked up in the file's own colour table.
RgbImage loadBitmap(const std::string& path);

// The path of picture `index` in `folder`: picture-07.bmp for 7.
std::string picturePath(const std::string& folder, int index);

}  // namespace e2e
