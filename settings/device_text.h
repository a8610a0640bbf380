#pragma once
// Device texts (names, descriptions, versions) in plain text and JSON. A
// device holds 8-bit text of no stated encoding; the CLI reads it as
// Latin-1, so every byte is one character and comes back as the same byte.
// Plain output never hands the terminal a control character: a name must
// not start a false line or row, nor send escape sequences. What is typed
// is UTF-8 and goes back to Latin-1.
#include <optional>
#include <string>
#include <string_view>

namespace tavrik {

// The device text as a JSON value: read as Latin-1, as UTF-8 (JSON escapes controls its
// own way), except a text that starts and ends with '"', which `set` would
// read as the quoted form: that one is given quoted (quotedDeviceText).
std::string jsonDeviceText(std::string_view deviceText);

// The device text as UTF-8 with control characters (C0, DEL, C1) written
// as \n, \r, \t or \xNN and the backslash as \\, for tables.
std::string escapedDeviceText(std::string_view deviceText);

// The value of a `show` line: as is when it holds no character to escape
// and does not start with '"'; else in double quotes, escaped as above
// and with \" for a quote. Given back to `set`, either form writes the
// same bytes.
std::string quotedDeviceText(std::string_view deviceText);

// A typed value as device bytes: a value in double quotes is unescaped
// first (\\, \", \n, \r, \t, \xNN); then UTF-8 becomes Latin-1. nullopt,
// with the reason in *problem, for a bad escape, text that is not UTF-8 or
// a character beyond Latin-1.
std::optional<std::string> deviceTextFromTyped(std::string_view typed, std::string* problem);

// UTF-8 as device bytes, taken literally (no quotes or escapes: what the
// window's fields hold). nullopt, with the reason in *problem, for text
// that is not UTF-8 or a character beyond Latin-1; the words are those
// deviceTextFromTyped gives.
std::optional<std::string> deviceTextFromUtf8(std::string_view utf8, std::string* problem);

// The number of characters the UTF-8 text shows (for aligning columns).
std::size_t shownWidth(std::string_view utf8);

}  // namespace tavrik
