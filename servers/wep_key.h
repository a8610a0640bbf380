#pragma once
// A WEP key as its text field shows it and as a typed text goes into the
// key's bytes.
#include <cstdint>
#include <optional>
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

// Why a typed text cannot be a key of keyBytes bytes in the format: ASCII
// needs exactly keyBytes characters, HEX exactly twice as many hexadecimal
// digits. The key itself is never part of the message.
std::optional<std::string> wepKeyProblem(const std::string& text, std::size_t keyBytes, KeyFormat format);

// Puts a text wepKeyProblem accepts into the key's bytes: ASCII character
// by character, HEX a pair of digits (either case) per byte.
void putWepKey(std::span<std::uint8_t> key, const std::string& text, KeyFormat format);

}  // namespace tavrik
