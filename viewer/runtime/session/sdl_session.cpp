#include "sdl_session.h"

#include <SDL.h>

#include <string_view>

#include "display_choice.h"
#include "no_session_bus_launch.h"
#include "x11_connection_loss.h"

namespace viewer {
namespace {

// SDL refuses a hint only when the environment sets it, and then the environment's value rules.
void setHint(const char* name, const char* value) { static_cast<void>(SDL_SetHint(name, value)); }

// How the window surface reaches the screen. Where the driver can, the surface is the window's
// own, without a renderer: a picture is decoded straight into it, and no OpenGL context is
// made, which under a software rasteriser costs far more time and memory than the pictures
// themselves. SDL's Wayland driver has no such surface, so there it is the texture of
// one of SDL's accelerated renderers.
const char* framebufferAcceleration(std::string_view driver) {
  return driver == "wayland" ? "1" : "0";
}

}  // namespace

SdlSession::SdlSession() {
  endProgramOnLostXConnection();
  const DisplayChoice display(DisplayEnvironment::ofThisProcess());
  if (!display.driverList().empty()) {
    setHint(SDL_HINT_VIDEODRIVER, display.driverList().c_str());
  }
  // While a button pressed over the window is held, moves keep coming wherever the pointer goes.
  setHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");
  // An ordinary window that leaves the screen saver alone.
  setHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  {
    const NoSessionBusLaunch noSessionBusLaunch;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
      throw display.failure(SDL_GetError());
    }
  }
  // Read when the window surface is first made, so it can wait until the driver is known.
  setHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, framebufferAcceleration(SDL_GetCurrentVideoDriver()));
}

SdlSession::~SdlSession() { SDL_Quit(); }

}  // namespace viewer
