#pragma once

#include <memory>
#include <vector>

#include "form_runtime.h"
#include "picture.h"
#include "pixel_block.h"
#include "rle8_bitmap_file.h"

namespace viewer {

// The 21 pictures built into the program, decoded once into one block of pixels and held for
// as long as the object lives.
class BuiltInPictures {
 public:
  // Throws BadBitmap if a built-in file is malformed.
  BuiltInPictures();

  // Picture `index`, 0 to 20; throws std::out_of_range for any other index.
  PictureRef at(int index) const;

 private:
  explicit BuiltInPictures(const std::vector<Rle8BitmapFile>& files);

  PixelBlock pixels_;  // declared first, so that it outlives the pictures drawn from it
  std::vector<std::unique_ptr<Picture>> pictures_;
};

}  // namespace viewer
