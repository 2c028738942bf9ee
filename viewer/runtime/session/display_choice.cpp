#include "display_choice.h"

#include <cstdlib>

namespace viewer {
namespace {

// An empty variable counts as unset, as it does for SDL and the window system libraries.
const char* variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? value : nullptr;
}

std::string quoted(const char* text) { return std::string("\"") + text + '"'; }

std::string joined(const std::vector<std::string>& parts, const char* separator) {
  std::string text;
  for (const std::string& part : parts) {
    text += (text.empty() ? "" : separator) + part;
  }
  return text;
}

}  // namespace

DisplayEnvironment DisplayEnvironment::ofThisProcess() {
  return {variable("SDL_VIDEODRIVER"), variable("DISPLAY"), variable("WAYLAND_DISPLAY"),
          variable("XDG_RUNTIME_DIR")};
}

DisplayChoice::DisplayChoice(const DisplayEnvironment& environment) {
  if (environment.videoDriver != nullptr) {
    return;
  }
  std::vector<std::string> drivers;
  if (environment.x11Display != nullptr) {
    drivers.emplace_back("x11");
    displays_.push_back("the X11 display " + quoted(environment.x11Display));
  }
  if (const char* wayland = environment.waylandDisplay) {
    displays_.push_back("the Wayland display " + quoted(wayland));
    // A display named by a relative path is a socket in XDG_RUNTIME_DIR; without that
    // directory the Wayland library cannot find it and only complains on a line of its own.
    if (wayland[0] == '/' || environment.runtimeDirectory != nullptr) {
      drivers.emplace_back("wayland");
    } else {
      displays_.back() += " (XDG_RUNTIME_DIR is not set)";
    }
  }
  if (displays_.empty()) {
    throw NoDisplay(
        "no display to show the window on: neither DISPLAY (X11) nor WAYLAND_DISPLAY "
        "(Wayland) is set");
  }
  if (drivers.empty()) {
    throw cannotOpen();
  }
  driverList_ = joined(drivers, ",");
}

NoDisplay DisplayChoice::failure(const std::string& sdlError) const {
  if (driverList_.empty()) {
    return NoDisplay("cannot start the video driver that SDL_VIDEODRIVER names: " + sdlError);
  }
  // Where the drivers were chosen here, SDL's reason says no more than that they did not start.
  return cannotOpen();
}

NoDisplay DisplayChoice::cannotOpen() const {
  return NoDisplay("cannot open " + joined(displays_, " or "));
}

}  // namespace viewer
