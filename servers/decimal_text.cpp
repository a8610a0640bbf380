/*
 * Parses a leading signed decimal in 64 bits and clamps it to the int32 range.
 */
#include "servers/decimal_text.h"

#include <cctype>
#include <limits>

namespace tavrik {

std::int32_t leadingDecimal(std::string_view text) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
  std::size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  // A sign is accepted only as the first character after the blanks, so "+-5" reads as 0.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  std::int64_t value = 0;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > kMax + 1) break;  // saturated; further digits change nothing
  }
  // Negating before clamping lets "-2147483648" reach kMin exactly, since value can hold kMax + 1.
  value = negative ? -value : value;
  if (value > kMax) return static_cast<std::int32_t>(kMax);
  if (value < kMin) return static_cast<std::int32_t>(kMin);
  return static_cast<std::int32_t>(value);
}

}  // namespace tavrik
