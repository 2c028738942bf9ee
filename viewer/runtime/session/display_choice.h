#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace viewer {

// The environment variables that say where a window can show; each is null when unset.
struct DisplayEnvironment {
  const char* videoDriver = nullptr;       // SDL_VIDEODRIVER
  const char* x11Display = nullptr;        // DISPLAY
  const char* waylandDisplay = nullptr;    // WAYLAND_DISPLAY
  const char* runtimeDirectory = nullptr;  // XDG_RUNTIME_DIR, which holds a Wayland socket

  static DisplayEnvironment ofThisProcess();
};

// No display can show the window; the message names what is missing.
class NoDisplay : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The video drivers SDL may start: those SDL_VIDEODRIVER names, if it is set, which is how the
// tests pick SDL's drivers that show no window (dummy, offscreen, evdev); otherwise each window
// system whose display the environment names, X11 before Wayland as SDL itself orders them.
class DisplayChoice {
 public:
  // Throws NoDisplay when the environment names no display that could be opened.
  explicit DisplayChoice(const DisplayEnvironment& environment);

  // For SDL's video driver hint, comma-separated; empty where SDL_VIDEODRIVER names the drivers.
  const std::string& driverList() const { return driverList_; }

  // The error to end with when SDL started none of the drivers, for the reason `sdlError`.
  NoDisplay failure(const std::string& sdlError) const;

 private:
  NoDisplay cannotOpen() const;

  std::string driverList_;
  std::vector<std::string> displays_;  // one for each display named: the X11 display ":1"
};

}  // namespace viewer
