#pragma once
// Large pages for a large array, asked for before it is filled: the system
// then maps and, when the process ends, unmaps a few large pages instead of
// thousands of small ones, so that ending a process that holds tens of
// thousands of records takes no longer than ending a small one.
#include <cstddef>

namespace tavrik {

// Advice on [data, data + bytes), which should not yet be touched: only the
// whole large pages inside it are affected. Does nothing where the system
// offers no such advice; never fails.
void preferLargePages(void* data, std::size_t bytes);

}  // namespace tavrik
