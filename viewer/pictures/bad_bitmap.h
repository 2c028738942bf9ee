#pragma once

#include <stdexcept>
#include <string>

namespace viewer {

// A bitmap file this program cannot read, and why; refused before any pixel is
// written out of place.
class BadBitmap : public std::runtime_error {
 public:
  explicit BadBitmap(const std::string& reason) : std::runtime_error("bad bitmap: " + reason) {}
};

}  // namespace viewer
