#include "embedded_pictures.h"

#include <cstdint>
#include <stdexcept>

// The picture files of the picture list, taken into the object file by the assembler one after
// another, then a table of offsets that marks where each file starts and where the last one
// ends. The build passes the picture folder as the assembler's include path and makes this
// file depend on every picture, so a redrawn picture rebuilds it.
#define VARNOK_TAKE_IN(number, file) \
  "varnok_picture_file_" #number ":\n" \
  "    .incbin \"" file "\"\n"
#define VARNOK_OFFSET_OF(number, file) \
  "    .long varnok_picture_file_" #number " - varnok_picture_files\n"

asm(".pushsection .rodata.varnok_pictures, \"a\"\n"
    "    .balign 16\n"
    "varnok_picture_files:\n"
    VARNOK_PICTURE_LIST(VARNOK_TAKE_IN)
    "varnok_picture_files_end:\n"
    "    .balign 4\n"
    "varnok_picture_file_offsets:\n"
    VARNOK_PICTURE_LIST(VARNOK_OFFSET_OF)
    "    .long varnok_picture_files_end - varnok_picture_files\n"
    "    .popsection\n");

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
