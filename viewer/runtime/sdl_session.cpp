#include "sdl_session.h"

#include <SDL.h>

#include "display_choice.h"
#include "x11_connection_loss.h"

namespace viewer {
namespace {

// SDL refuses a hint only when the environment sets it, and then the environment's value rules.
void setHint(const char* name, const char* value) { static_cast<void>(SDL_SetHint(name, value)); }

}  // namespace

SdlSession::SdlSession() {
  endProgramOnLostXConnection();
  // The window surface without a renderer: an 8-bit picture is converted while it is blitted,
  // and no OpenGL context is made, which under a software rasteriser costs far more time and
  // memory than the pictures themselves.
  setHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  const DisplayChoice display(DisplayEnvironment::ofThisProcess());
  if (!display.driverList().empty()) {
    setHint(SDL_HINT_VIDEODRIVER, display.driverList().c_str());
  }
  // While a button pressed over the window is held, moves keep coming wherever the pointer goes.
  setHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");
  // An ordinary window that leaves the screen saver alone.
  setHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    throw display.failure(SDL_GetError());
  }
}

SdlSession::~SdlSession() { SDL_Quit(); }

}  // namespace viewer
