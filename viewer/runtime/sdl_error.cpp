/*
 * Turns a failed SDL call into an exception that names the call and carries SDL_GetError's
 * message.
 */
#include "sdl_error.h"

#include <SDL.h>

#include <string>

namespace viewer {

SdlError::SdlError(const char* call)
    : std::runtime_error(std::string(call) + " failed: " + SDL_GetError()) {}

void requireSdl(bool succeeded, const char* call) {
  if (!succeeded) {
    throw SdlError(call);
  }
}

}  // namespace viewer
