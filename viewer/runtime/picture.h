#pragma once

#include <cstdint>
#include <span>

struct SDL_Surface;

namespace viewer {

// One picture as an image holder holds it: its bitmap file, built into the program, whose
// headers are read and compressed pixels decoded only while the picture is painted. So the
// holders take no memory beyond the program's own, start-up reads only the picture it shows,
// and what a tick hands over is only a reference.
class Picture {
 public:
  // `file` must outlive the picture. Nothing of it is read until the picture is painted.
  explicit Picture(std::span<const std::uint8_t> file) : file_(file) {}

  // Paints the picture unscaled into `target` from its top-left corner, clipped to it. Throws
  // BadBitmap if the file is malformed, with the target then holding part of the picture at
  // most, or SdlError if SDL cannot convert the colours.
  void paint(SDL_Surface* target) const;

 private:
  std::span<const std::uint8_t> file_;
};

}  // namespace viewer
