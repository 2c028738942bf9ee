#pragma once

#include <vector>

#include "form_runtime.h"
#include "picture.h"

namespace viewer {

// The 21 pictures built into the program, each held as its bitmap file for as long as the
// object lives.
class BuiltInPictures {
 public:
  // Reads nothing of the files: each is read when its picture is painted.
  BuiltInPictures();

  // Picture `index`, 0 to 20; throws std::out_of_range for any other index.
  PictureRef at(int index) const;

 private:
  std::vector<Picture> pictures_;  // never grows after construction, so references stay valid
};

}  // namespace viewer
