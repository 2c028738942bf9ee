#pragma once

#include <stdexcept>

namespace viewer {

// A failed SDL call, with SDL's own message. Nothing catches it below main, which ends the
// program with the message.
class SdlError : public std::runtime_error {
 public:
  explicit SdlError(const char* call);
};

// Throws SdlError naming `call` unless `succeeded`.
void requireSdl(bool succeeded, const char* call);

}  // namespace viewer
