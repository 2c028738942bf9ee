/*
 * Writes an RgbImage as a binary PPM: a text header with width, height and a maximum of 255, then
 * the pixel bytes exactly as stored.
 */
#include "rgb_image.h"

#include <fstream>
#include <stdexcept>

namespace e2e {

void writePpm(const RgbImage& image, const std::string& path) {
  std::ofstream file(path, std::ios::binary);
  file << "P6\n" << image.width << ' ' << image.height << "\n255\n";
  file.write(reinterpret_cast<const char*>(image.pixels.data()),
             static_cast<std::streamsize>(image.pixels.size()));
  // Checked once after both writes, so a file that did not open or a write that failed throws with
  // the path.
  if (!file) {
    throw std::runtime_error("cannot write " + path);
  }
}

}  // namespace e2e
