#pragma once

namespace viewer {

// SDL's video subsystem on a display that can show the window, set up with the hints this
// program relies on, for as long as the object lives. Throws NoDisplay, naming what is
// missing, where no display can show the window.
class SdlSession {
 public:
  SdlSession();
  ~SdlSession();
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;
};

}  // namespace viewer
