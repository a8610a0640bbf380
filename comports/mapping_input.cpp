/*
 * Reads the port index field leniently as a decimal number, then checks it against 0..256, and
 * decides whether the dialog's OK button is enabled from both fields.
 */
#include "comports/mapping_input.h"

#include <algorithm>
#include <cctype>

namespace tavrik::comports {

namespace {
// Beyond this a number is out of range whatever digits follow.
constexpr std::int64_t kSaturation = 1'000'000'000;

bool isBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
}  // namespace

std::int64_t readPortIndex(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && isBlank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  std::int64_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    value = std::min(value * 10 + (text[i] - '0'), kSaturation);
  // For example "  -5" gives -5, "12abc" gives 12 and "abc" gives 0.
  return negative ? -value : value;
}

std::optional<std::uint32_t> acceptedPortIndex(std::string_view text) {
  const std::int64_t value = readPortIndex(text);
  // Empty or non-numeric text reads as 0 and is accepted here; mappingOkEnabled is what refuses an
  // empty field.
  if (value < 0 || value > kMaxPortIndex) return std::nullopt;
  return static_cast<std::uint32_t>(value);
}

bool mappingOkEnabled(std::string_view portIndexText, const std::optional<Ipv4>& address) {
  return !portIndexText.empty() && address && *address != Ipv4{};
}

}  // namespace tavrik::comports
