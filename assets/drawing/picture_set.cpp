/*
 * Maps a picture number to its canvas, its bitmap bytes and its file name. Picture 0 is the still
 * view; the others are side sections.
 */
#include "picture_set.h"

#include <cmath>

#include "bitmap_file.h"
#include "side_section.h"
#include "still_view.h"

namespace drawing {

double crankAngleOfPicture(int picture) {
  // Picture 11 gives fmod(360, 360) = 0, and picture 20 gives fmod(522, 360) = 162.
  return std::fmod(180.0 + 18.0 * (picture - 1), 360.0);
}

Canvas drawPicture(int picture) {
  return picture == 0 ? drawStillView() : drawSideSection(crankAngleOfPicture(picture));
}

std::vector<std::uint8_t> pictureFile(int picture) {
  return writeBitmapFile(drawPicture(picture), palette());
}

std::string pictureFileName(int picture) {
  // at() throws std::out_of_range for a number past the list.
  return std::string(picture_list::kFileNames.at(static_cast<std::size_t>(picture)));
}

}  // namespace drawing
