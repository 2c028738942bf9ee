#include "embedded_pictures.h"

#include <cstdint>
#include <stdexcept>

// The 21 bitmap files, taken into the object file by the assembler. The build passes the
// picture folder as the assembler's include path and makes this file depend on every picture,
// so a redrawn picture rebuilds it. The offsets table, formed by the assembler, marks where
// each file starts and where the last one ends. "\()" closes the name "number" where a "."
// follows, which the assembler would otherwise read as part of it.
asm(R"(
    .pushsection .rodata.varnok_pictures, "a"
    .balign 16
varnok_picture_files:
    .irp number, 00, 01, 02, 03, 04, 05, 06, 07, 08, 09, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20
varnok_picture_file_\number:
    .incbin "picture-\number\().bmp"
    .endr
varnok_picture_files_end:
    .balign 4
varnok_picture_file_offsets:
    .irp number, 00, 01, 02, 03, 04, 05, 06, 07, 08, 09, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20
    .long varnok_picture_file_\number - varnok_picture_files
    .endr
    .long varnok_picture_files_end - varnok_picture_files
    .popsection
)");

extern "C" const std::byte varnok_picture_files[];
extern "C" const std::uint32_t varnok_picture_file_offsets[viewer::kEmbeddedPictureCount + 1];

namespace viewer {

std::span<const std::byte> embeddedPictureFile(int index) {
  if (index < 0 || index >= kEmbeddedPictureCount) {
    throw std::out_of_range("no built-in picture with that number");
  }
  const auto i = static_cast<std::size_t>(index);
  const std::uint32_t begin = varnok_picture_file_offsets[i];
  const std::uint32_t end = varnok_picture_file_offsets[i + 1];
  return {varnok_picture_files + begin, end - begin};
}

}  // namespace viewer
