#include "core/large_pages.h"

namespace tavrik {

// Large pages on Windows need a privilege that ordinary users lack and must
// be chosen when the memory is reserved: small pages it is.
void preferLargePages(void*, std::size_t) {}

}  // namespace tavrik
