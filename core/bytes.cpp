#include "core/bytes.h"

#include <algorithm>
#include <charconv>

namespace tavrik {

std::string getText(std::span<const std::uint8_t> b, std::size_t off, std::size_t width) {
  std::string text;
  for (std::size_t i = 0; i < width && off + i < b.size(); ++i) {
    if (b[off + i] == 0) break;
    text.push_back(static_cast<char>(b[off + i]));
  }
  return text;
}

void putText(std::span<std::uint8_t> b, std::size_t off, std::size_t width, const std::string& text) {
  if (width == 0) return;
  std::fill_n(b.begin() + static_cast<std::ptrdiff_t>(off), width, std::uint8_t{0});
  const std::size_t n = std::min(text.size(), width - 1);
  std::copy_n(text.begin(), n, b.begin() + static_cast<std::ptrdiff_t>(off));
}

std::string ipv4Text(std::span<const std::uint8_t> b, std::size_t off) {
  // to_chars, not printf: a list of tens of thousands prints one per row.
  // Each part gets room for its three digits at most, which also lets the
  // compiler see that the dots stay inside the buffer.
  char text[16];
  char* end = text;
  for (std::size_t i = 0; i < 4; ++i) {
    if (i > 0) *end++ = '.';
    end = std::to_chars(end, end + 3, b[off + i]).ptr;
  }
  return std::string(text, end);
}

namespace {

// One decimal part of a dotted address: 1 to 3 digits, at most 255, no
// leading zero. "010" reads as 8 to some tools and as 10 to others, and the
// socket layer refuses it; refused here, it is refused alike everywhere.
bool parseOctet(const std::string& part, std::uint8_t& out) {
  if (part.empty() || part.size() > 3 || (part.size() > 1 && part[0] == '0')) return false;
  int value = 0;
  for (char c : part) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  if (value > 255) return false;
  out = static_cast<std::uint8_t>(value);
  return true;
}

}  // namespace

bool parseIpv4(const std::string& text, std::span<std::uint8_t> out4) {
  if (out4.size() < 4) return false;
  std::uint8_t parsed[4];
  std::size_t start = 0;
  for (int i = 0; i < 4; ++i) {
    const std::size_t dot = text.find('.', start);
    const bool last = i == 3;
    if (last != (dot == std::string::npos)) return false;
    const std::size_t end = last ? text.size() : dot;
    if (!parseOctet(text.substr(start, end - start), parsed[i])) return false;
    start = end + 1;
  }
  std::copy_n(parsed, 4, out4.begin());
  return true;
}

int hexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string hexText(std::span<const std::uint8_t> b) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(b.size() * 2);
  for (const std::uint8_t byte : b) {
    text.push_back(kDigits[byte >> 4]);
    text.push_back(kDigits[byte & 0x0F]);
  }
  return text;
}

void appendUpperHex(std::string& text, std::uint32_t value, std::size_t minDigits) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  char digits[8];
  std::size_t n = 0;
  do {
    digits[n++] = kDigits[value & 0x0F];
    value >>= 4;
  } while (value != 0);
  while (n < minDigits && n < sizeof digits) digits[n++] = '0';
  while (n > 0) text += digits[--n];
}

std::string macAddressText(std::span<const std::uint8_t> b, std::size_t off, char separator) {
  std::string text;
  text.reserve(17);
  for (std::size_t i = 0; i < 6; ++i) {
    if (i > 0) text += separator;
    appendUpperHex(text, b[off + i], 2);
  }
  return text;
}

std::optional<std::vector<std::uint8_t>> parseHexText(std::string_view text) {
  if (text.size() % 2 != 0) return std::nullopt;
  std::vector<std::uint8_t> out;
  out.reserve(text.size() / 2);
  for (std::size_t i = 0; i < text.size(); i += 2) {
    const int high = hexDigitValue(text[i]);
    const int low = hexDigitValue(text[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    out.push_back(static_cast<std::uint8_t>(high << 4 | low));
  }
  return out;
}

}  // namespace tavrik
