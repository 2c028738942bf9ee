#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace viewer {

// One block of zeroed memory for the pixels of every picture, taken from the kernel in large
// pages where it offers them: filling 21 pictures a 4 KiB page fault at a time cost tens of
// milliseconds at start-up, a few large pages cost one.
class PixelBlock {
 public:
  // Throws std::bad_alloc if the memory cannot be had.
  explicit PixelBlock(std::size_t bytes);
  ~PixelBlock();
  PixelBlock(const PixelBlock&) = delete;
  PixelBlock& operator=(const PixelBlock&) = delete;

  // The next `bytes` of the block not handed out before; throws std::bad_alloc past its end.
  std::span<std::uint8_t> take(std::size_t bytes);

 private:
  std::uint8_t* mapping_;
  std::size_t mappedBytes_;
  std::span<std::uint8_t> left_;
};

}  // namespace viewer
