#include "core/large_pages.h"

#include <sys/mman.h>

#include <cstdint>

namespace tavrik {

void preferLargePages(void* data, std::size_t bytes) {
#ifdef MADV_HUGEPAGE
  // The large page of x86-64 and of arm64 with 4 KiB pages.
  constexpr std::uintptr_t kLargePage = std::uintptr_t{2} << 20;
  const auto start = reinterpret_cast<std::uintptr_t>(data);
  const std::uintptr_t first = (start + kLargePage - 1) & ~(kLargePage - 1);
  const std::uintptr_t end = (start + bytes) & ~(kLargePage - 1);
  if (end > first) ::madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
#else
  (void)data;
  (void)bytes;
#endif
}

}  // namespace tavrik
