#include "servers/wep_key.h"

#include <algorithm>
#include <cstdio>

namespace tavrik {

namespace {

constexpr std::size_t kTextLimit = 29;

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

void putWepKey(std::span<std::uint8_t> key, const std::string& typed, KeyFormat format) {
  const std::string text = typed.substr(0, kTextLimit);
  if (format == KeyFormat::Ascii) {
    const std::size_t n = std::min(text.size(), key.size());
    std::copy_n(text.begin(), n, key.begin());
    if (n < key.size()) key[n] = 0;
    return;
  }
  for (std::size_t i = 0; i < key.size() && 2 * i + 1 < text.size(); ++i) {
    const int high = hexValue(text[2 * i]);
    const int low = hexValue(text[2 * i + 1]);
    if (high < 0 || low < 0) return;
    key[i] = static_cast<std::uint8_t>(high * 16 + low);
  }
}

}  // namespace tavrik
