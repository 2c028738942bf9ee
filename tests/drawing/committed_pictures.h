#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "strict_rle8_reader.h"

namespace picture_tests {

// The bytes of a committed picture file, empty when it cannot be read.
std::vector<std::uint8_t> committedPictureFile(int picture);

// The committed picture as the strict reader decodes it; read once, then kept.
const StrictBitmap& committedPicture(int picture);

// "Picture7" for picture 7, the name of a value-parameterised test's case.
std::string pictureTestName(const testing::TestParamInfo<int>& picture);

}  // namespace picture_tests
