#pragma once

#include <vector>

#include "form_runtime.h"
#include "picture.h"

namespace viewer {

// The 21 pictures built into the program, each held as its bitmap file for as long as the
// object lives.
class BuiltInPictures {
 public:
  // Throws BadBitmap if a built-in file's headers are malformed.
  BuiltInPictures();

  // Picture `index`, 0 to 20; throws std::out_of_range for any other index.
  PictureRef at(int index) const;

 private:
  std::vector<Picture> pictures_;  // never grows after construction, so references stay valid
};

}  // namespace viewer
