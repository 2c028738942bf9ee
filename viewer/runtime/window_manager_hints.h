#pragma once

struct SDL_Window;

namespace viewer {

// Asks the window manager for a window that can be moved but has no close, minimise or
// maximise button and no window menu. Where the platform offers no such request, or no window
// manager reads it, the window keeps its usual frame.
void requestFrameWithoutButtons(SDL_Window* window);

}  // namespace viewer
