#include "servers/wep_key.h"

#include <algorithm>
#include <cstdio>

namespace tavrik {

namespace {

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool printable(std::uint8_t byte) { return byte >= 0x20 && byte <= 0x7E; }

std::string hexText(std::span<const std::uint8_t> key) {
  std::string text;
  for (const std::uint8_t byte : key) {
    char pair[3];
    std::snprintf(pair, sizeof pair, "%02x", byte);
    text += pair;
  }
  return text;
}

}  // namespace

bool lacksAsciiForm(std::span<const std::uint8_t> key) {
  const auto end = std::find(key.begin(), key.end(), std::uint8_t{0});
  return !std::all_of(key.begin(), end, printable);
}

std::string wepKeyText(std::span<const std::uint8_t> key, KeyFormat format) {
  if (format == KeyFormat::Hex || lacksAsciiForm(key)) return hexText(key);
  const auto end = std::find(key.begin(), key.end(), std::uint8_t{0});
  return std::string(key.begin(), end);
}

std::optional<std::string> wepKeyProblem(const std::string& text, std::size_t keyBytes, KeyFormat format) {
  if (format == KeyFormat::Ascii) {
    if (text.size() == keyBytes) return std::nullopt;
    return "must be " + std::to_string(keyBytes) + " characters (" + std::to_string(text.size()) + " given)";
  }
  const bool allDigits = std::all_of(text.begin(), text.end(), [](char c) { return hexValue(c) >= 0; });
  if (allDigits && text.size() == 2 * keyBytes) return std::nullopt;
  return "must be " + std::to_string(2 * keyBytes) + " hexadecimal digits (" + std::to_string(text.size()) +
         " characters given" + (allDigits ? "" : ", not all of them digits") + ")";
}

void putWepKey(std::span<std::uint8_t> key, const std::string& text, KeyFormat format) {
  for (std::size_t i = 0; i < key.size(); ++i) {
    key[i] = format == KeyFormat::Ascii
                 ? static_cast<std::uint8_t>(text[i])
                 : static_cast<std::uint8_t>(hexValue(text[2 * i]) * 16 + hexValue(text[2 * i + 1]));
  }
}

}  // namespace tavrik
