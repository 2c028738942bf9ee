#include "x11_window.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <string_view>

#include "sdl_error.h"

namespace viewer {

std::optional<X11Window> x11WindowOf(SDL_Window* window) {
  const char* driver = SDL_GetCurrentVideoDriver();
  requireSdl(driver != nullptr, "SDL_GetCurrentVideoDriver");
  // Asked first, because drivers without a window system refuse the question below.
  if (std::string_view(driver) != "x11") {
    return std::nullopt;
  }
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  requireSdl(SDL_GetWindowWMInfo(window, &info) == SDL_TRUE, "SDL_GetWindowWMInfo");
  return X11Window{info.info.x11.display, info.info.x11.window};
}

}  // namespace viewer
