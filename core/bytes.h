#pragma once
// Named big/little-endian field access for fixed-size wire blocks.
// Every helper takes the whole buffer and an offset; callers check sizes
// before reading (a too-short buffer is a rejection, never a read past its end).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavrik {

inline std::uint16_t getU16BE(std::span<const std::uint8_t> b, std::size_t off) {
  return static_cast<std::uint16_t>((b[off] << 8) | b[off + 1]);
}
inline std::uint16_t getU16LE(std::span<const std::uint8_t> b, std::size_t off) {
  return static_cast<std::uint16_t>(b[off] | (b[off + 1] << 8));
}
inline std::uint32_t getU32BE(std::span<const std::uint8_t> b, std::size_t off) {
  return (std::uint32_t{b[off]} << 24) | (std::uint32_t{b[off + 1]} << 16) |
         (std::uint32_t{b[off + 2]} << 8) | std::uint32_t{b[off + 3]};
}
inline std::uint32_t getU32LE(std::span<const std::uint8_t> b, std::size_t off) {
  return std::uint32_t{b[off]} | (std::uint32_t{b[off + 1]} << 8) |
         (std::uint32_t{b[off + 2]} << 16) | (std::uint32_t{b[off + 3]} << 24);
}
inline void putU16BE(std::span<std::uint8_t> b, std::size_t off, std::uint16_t v) {
  b[off] = static_cast<std::uint8_t>(v >> 8);
  b[off + 1] = static_cast<std::uint8_t>(v);
}
inline void putU16LE(std::span<std::uint8_t> b, std::size_t off, std::uint16_t v) {
  b[off] = static_cast<std::uint8_t>(v);
  b[off + 1] = static_cast<std::uint8_t>(v >> 8);
}
inline void putU32BE(std::span<std::uint8_t> b, std::size_t off, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[off + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
}
inline void putU32LE(std::span<std::uint8_t> b, std::size_t off, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[off + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// Fixed-width 8-bit text: up to the first NUL, never past the field.
std::string getText(std::span<const std::uint8_t> b, std::size_t off, std::size_t width);
// Writes text cut to width - 1 bytes, then NUL, the rest of the field zero.
void putText(std::span<std::uint8_t> b, std::size_t off, std::size_t width, const std::string& text);

// Dotted IPv4 text of four bytes in network order ("%d.%d.%d.%d").
std::string ipv4Text(std::span<const std::uint8_t> b, std::size_t off);
// Parses dotted IPv4 text into four bytes in network order: four decimal
// parts of 0 to 255 without leading zeros ("127.000.000.002" is refused).
// The one address parser of options, fleet files and page fields; false on
// bad text, out4 untouched then.
bool parseIpv4(const std::string& text, std::span<std::uint8_t> out4);

// Lower-case hex, two digits a byte, no separators.
std::string hexText(std::span<const std::uint8_t> b);
// value in upper-case hex, at least minDigits (at most 8) digits, appended
// to text: printf's "%0*X" without printf, for texts printed once a row.
void appendUpperHex(std::string& text, std::uint32_t value, std::size_t minDigits);
// Six bytes from off as upper-case hex pairs joined by separator:
// "00:0A:FF:10:20:3B" with ':', printf's "%02X-…" with '-'.
std::string macAddressText(std::span<const std::uint8_t> b, std::size_t off, char separator);
// A hex digit's value (either case), -1 for any other character; the same
// in every locale.
int hexDigitValue(char c);
inline bool isHexDigit(char c) { return hexDigitValue(c) >= 0; }
// Hex pairs (either case, no separators) into bytes; nullopt on anything else.
std::optional<std::vector<std::uint8_t>> parseHexText(std::string_view text);

}  // namespace tavrik
