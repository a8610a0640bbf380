#include "core/file_read_bytes.h"

#include <algorithm>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace tavrik {

namespace {

// The large page size of x86-64 and arm64 Linux. A block of half of it or
// more is aligned to it and rounded up to it, so that the whole block may be
// backed by large pages; a smaller one is not worth a large page's memory.
constexpr std::size_t kLargePage = std::size_t{2} << 20;

bool inLargePages(std::size_t capacity) { return capacity >= kLargePage; }

std::size_t capacityFor(std::size_t n) {
  return n < kLargePage / 2 ? n : (n + kLargePage - 1) / kLargePage * kLargePage;
}

std::uint8_t* allocate(std::size_t capacity) {
  if (!inLargePages(capacity)) return static_cast<std::uint8_t*>(::operator new[](capacity));
  auto* data = static_cast<std::uint8_t*>(::operator new[](capacity, std::align_val_t{kLargePage}));
#if defined(__linux__)
  // Only a hint: without large pages the block works the same, slower.
  ::madvise(data, capacity, MADV_HUGEPAGE);
#endif
  return data;
}

}  // namespace

FileBytes::FileBytes(std::span<const std::uint8_t> bytes) {
  resize(bytes.size());
  std::copy(bytes.begin(), bytes.end(), data());
}

void FileBytes::resize(std::size_t n) {
  const std::size_t held = data_.get_deleter().capacity;
  if (n > held) {
    // At least doubled: a read that grows it chunk by chunk copies each byte
    // a few times, not once per chunk.
    const std::size_t capacity = capacityFor(std::max(n, 2 * held));
    std::unique_ptr<std::uint8_t[], FileBytesRelease> grown(allocate(capacity), FileBytesRelease{capacity});
    if (data_) std::copy(data(), data() + size_, grown.get());
    data_ = std::move(grown);
  }
  size_ = n;
}

void FileBytesRelease::operator()(std::uint8_t* data) const {
  if (inLargePages(capacity))
    ::operator delete[](data, std::align_val_t{kLargePage});
  else
    ::operator delete[](data);
}

}  // namespace tavrik
