#include "picture_set.h"

#include <cmath>
#include <cstdio>

#include "bitmap_file.h"
#include "side_section.h"
#include "still_view.h"

namespace drawing {

double crankAngleOfPicture(int picture) {
  return std::fmod(180.0 + 18.0 * (picture - 1), 360.0);
}

Canvas drawPicture(int picture) {
  return picture == 0 ? drawStillView() : drawSideSection(crankAngleOfPicture(picture));
}

std::vector<std::uint8_t> pictureFile(int picture) {
  return writeBitmapFile(drawPicture(picture), palette());
}

std::string pictureFileName(int picture) {
  char name[32];
  std::snprintf(name, sizeof name, "picture-%02d.bmp", picture);
  return name;
}

}  // namespace drawing
