#include "window_manager_hints.h"

namespace viewer {

// Built where there is no X11: no other platform takes such a request, so the window keeps the
// frame its window manager gives it.
void requestFrameWithoutButtons(SDL_Window* /*window*/) {}

}  // namespace viewer
