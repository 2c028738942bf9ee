#include "dithered_colours.h"

#include <cstddef>

#include "shading.h"
#include "side_section_colours.h"

namespace drawing::side_colours {

ColourIndex flatGrey(int x, int y) {
  return orderedDitherRank(x, y) < 3 ? kGreyFlatLight : kGreyFlat;
}

ColourIndex ochre(int x, int y) {
  // 5, 5, 3 and 3 of every 16 pixels: about a third each of the first two, a fifth each of
  // the others.
  const int rank = orderedDitherRank(x, y);
  const std::size_t which = rank < 5 ? 0 : rank < 10 ? 1 : rank < 13 ? 2 : 3;
  return kOchres[which];
}

ColourIndex maroon(int x, int y) {
  // 13 of every 16 pixels #330000, the others one each of #1A0000, #4D0000 and #1A001A.
  const int rank = orderedDitherRank(x, y);
  const std::size_t which = rank == 15 ? 1 : rank == 7 ? 2 : rank == 11 ? 4 : 0;
  return kMaroons[which];
}

}  // namespace drawing::side_colours
