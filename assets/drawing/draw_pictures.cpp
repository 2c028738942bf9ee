// Draws every picture of the picture list and writes them as bitmap files into the folder given.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "picture_set.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  for (int picture = 0; picture < drawing::kPictureCount; ++picture) {
    const std::vector<std::uint8_t> bytes = drawing::pictureFile(picture);
    const std::filesystem::path path = folder / drawing::pictureFileName(picture);
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    if (!file) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
