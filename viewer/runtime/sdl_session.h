#pragma once

namespace viewer {

// SDL's video subsystem, set up with the hints this program relies on, for as long as the
// object lives.
class SdlSession {
 public:
  SdlSession();
  ~SdlSession();
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;
};

}  // namespace viewer
