#pragma once
// Numbers typed into the operation mode page are read leniently, as the
// devices' own tool reads them: leading blanks, an optional sign, then the
// digits up to the first other character; a text without digits is 0.
#include <cstdint>
#include <string_view>

namespace tavrik {

// The leading decimal number of text; beyond the 32-bit signed range it
// stays at the nearest end of that range.
std::int32_t leadingDecimal(std::string_view text);

}  // namespace tavrik
