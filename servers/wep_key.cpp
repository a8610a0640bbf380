/*
 * Converts WEP key bytes to the text a field shows, checks typed texts, and puts accepted texts
 * back into key bytes. The ASCII view stops at the first zero byte and falls back to HEX when any
 * byte before it is not printable.
 */
#include "servers/wep_key.h"

#include <algorithm>

#include "core/bytes.h"

namespace tavrik {

namespace {

bool printable(std::uint8_t byte) { return byte >= 0x20 && byte <= 0x7E; }

}  // namespace

bool lacksAsciiForm(std::span<const std::uint8_t> key) {
  // Only bytes before the first zero are tested; for example, {'a', 'b', 0, 0x01} has the ASCII
  // form "ab" because the 0x01 lies after the zero.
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
    // Only the length is checked; for example, keyBytes 5 and "abc" give "must be 5 characters (3
    // given)".
    if (text.size() == keyBytes) return std::nullopt;
    return "must be " + std::to_string(keyBytes) + " characters (" + std::to_string(text.size()) + " given)";
  }
  const bool allDigits = std::all_of(text.begin(), text.end(), isHexDigit);
  // For example, keyBytes 13 and 25 valid digits give "must be 26 hexadecimal digits (25
  // characters given)".
  if (allDigits && text.size() == 2 * keyBytes) return std::nullopt;
  return "must be " + std::to_string(2 * keyBytes) + " hexadecimal digits (" + std::to_string(text.size()) +
         " characters given" + (allDigits ? "" : ", not all of them digits") + ")";
}

void putWepKey(std::span<std::uint8_t> key, const std::string& text, KeyFormat format) {
  if (format == KeyFormat::Ascii) {
    // This relies on a text wepKeyProblem accepted for this key size, which has exactly key.size()
    // characters.
    std::copy_n(text.begin(), key.size(), key.begin());
    return;
  }
  const auto bytes = parseHexText(text);
  // A text that fails to parse, or parses to the wrong length, leaves the key bytes unchanged.
  if (bytes && bytes->size() == key.size()) std::copy(bytes->begin(), bytes->end(), key.begin());
}

}  // namespace tavrik
