#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "canvas.h"
#include "picture_list.h"

namespace drawing {

// Picture 0, the still view, then the side sections.
constexpr int kPictureCount = picture_list::kCount;

// The crank angle of side section `picture` (1 to 20): 180 degrees in picture 1, then
// 18 degrees more for each picture, modulo 360.
double crankAngleOfPicture(int picture);

Canvas drawPicture(int picture);

// The bitmap file of a picture, as committed under assets/pictures.
std::vector<std::uint8_t> pictureFile(int picture);

// The name the picture list gives the file of `picture`: "picture-07.bmp" for picture 7.
std::string pictureFileName(int picture);

}  // namespace drawing
