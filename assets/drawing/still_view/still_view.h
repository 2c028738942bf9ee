#pragma once

#include "canvas.h"

namespace drawing {

// Picture 0: a perspective cut-away of the whole mechanism.
Canvas drawStillView();

}  // namespace drawing
