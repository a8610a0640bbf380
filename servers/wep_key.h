#pragma once
// A WEP key as its text field shows it and as a typed text goes into the
// key's bytes.
#include <cstdint>
#include <span>
#include <string>

namespace tavrik {

enum class KeyFormat { Ascii, Hex };

// The key's text: in HEX two lower-case digits per byte; in ASCII the bytes
// as characters up to the first zero byte. A key whose ASCII text would hold
// a byte outside printable ASCII (0x20..0x7E) has no ASCII form and shows in
// HEX instead. Backslashes and quotes show as they are.
std::string wepKeyText(std::span<const std::uint8_t> key, KeyFormat format);

// Whether wepKeyText shows this key in HEX although ASCII was asked for.
bool lacksAsciiForm(std::span<const std::uint8_t> key);

// Puts a typed text into the key's bytes, whose other bytes keep what they
// hold. The text counts up to its first 29 characters. ASCII: the first
// key.size() characters; a shorter text is followed by one zero byte. HEX:
// digits (either case) in pairs from the first key byte, stopping at the
// first pair that is not two hexadecimal digits.
void putWepKey(std::span<std::uint8_t> key, const std::string& text, KeyFormat format);

}  // namespace tavrik
