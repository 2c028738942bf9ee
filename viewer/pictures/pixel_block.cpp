#include "pixel_block.h"

#include <sys/mman.h>

#include <new>

namespace viewer {
namespace {

constexpr std::size_t kLargePage = std::size_t{2} << 20;

std::size_t roundUp(std::size_t bytes, std::size_t unit) {
  return (bytes + unit - 1) / unit * unit;
}

}  // namespace

PixelBlock::PixelBlock(std::size_t bytes) {
  // Mapped one large page longer, so that a start on a large-page boundary lies inside it.
  const std::size_t usable = roundUp(bytes, kLargePage);
  mappedBytes_ = usable + kLargePage;
  void* mapping =
      mmap(nullptr, mappedBytes_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapping == MAP_FAILED) throw std::bad_alloc();
  mapping_ = static_cast<std::uint8_t*>(mapping);
  const std::size_t misalignment = reinterpret_cast<std::uintptr_t>(mapping_) % kLargePage;
  std::uint8_t* start = mapping_ + (misalignment == 0 ? 0 : kLargePage - misalignment);
#ifdef MADV_HUGEPAGE
  // Only a hint, and Linux's alone: without large pages the block works the same, just slower
  // to fill.
  static_cast<void>(madvise(start, usable, MADV_HUGEPAGE));
#endif
  left_ = {start, bytes};
}

PixelBlock::~PixelBlock() { munmap(mapping_, mappedBytes_); }

std::span<std::uint8_t> PixelBlock::take(std::size_t bytes) {
  if (bytes > left_.size()) throw std::bad_alloc();
  const std::span<std::uint8_t> taken = left_.first(bytes);
  left_ = left_.subspan(bytes);
  return taken;
}

}  // namespace viewer
