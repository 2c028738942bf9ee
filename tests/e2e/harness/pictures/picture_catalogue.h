#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rgb_image.h"

namespace e2e {

// The committed picture files of the picture list, decoded into 24-bit colour, against which a
// window's contents are recognised pixel for pixel.
class PictureCatalogue {
 public:
  explicit PictureCatalogue(const std::string& folder);

  const RgbImage& picture(int index) const;
  // The index of the picture that `image` equals exactly, if any.
  std::optional<int> identify(const RgbImage& image) const;

 private:
  std::vector<RgbImage> pictures_;
};

// An 8-bit bitmap file in 24-bit colour, each index looked up in the file's own colour table.
RgbImage loadBitmap(const std::string& path);

// The path of picture `index` of the picture list in `folder`.
std::string picturePath(const std::string& folder, int index);

}  // namespace e2e
