/*
 * Reads a number from the front of free text and words the refusal when there is none. Leading
 * spaces and tabs are skipped, so "  12px" gives 12 and "px12" gives nullopt.
 */
#include "nodes/decimal_text.h"

namespace tavrik {

std::optional<std::uint32_t> leadingNumber(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  if (i == text.size() || text[i] < '0' || text[i] > '9') return std::nullopt;
  std::uint32_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    value = value * 10 + static_cast<std::uint32_t>(text[i] - '0');  // wraps like a 32-bit scan
  return value;
}

std::string noLeadingNumberWarning(const std::string& label) {
  return "\"" + label + "\" must begin with a number.";
}

}  // namespace tavrik
