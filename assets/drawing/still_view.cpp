/*
 * A still view that is one flat colour: the cube entry at 5, 5, 5.
 */
#include "still_view.h"

namespace drawing {

Canvas drawStillView() { return Canvas(cubeEntry(5, 5, 5)); }

}  // namespace drawing
