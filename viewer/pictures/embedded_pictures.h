#pragma once

#include <cstddef>
#include <span>

namespace viewer {

inline constexpr int kEmbeddedPictureCount = 21;

// The bitmap file of picture `index` (0 to 20), built into the program.
std::span<const std::byte> embeddedPictureFile(int index);

}  // namespace viewer
