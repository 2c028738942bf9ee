#pragma once

#include <cstddef>
#include <span>

#include "picture_list.h"

namespace viewer {

inline constexpr int kEmbeddedPictureCount = picture_list::kCount;

// The bitmap file of picture `index` (0 to kEmbeddedPictureCount - 1), built into the program.
std::span<const std::byte> embeddedPictureFile(int index);

}  // namespace viewer
