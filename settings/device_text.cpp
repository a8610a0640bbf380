/*
 * Converts between the device's 8-bit text, read as Latin-1, and the program's UTF-8. The output
 * side turns each byte into one UTF-8 character, writing control bytes and backslashes as escapes
 * and adding quotes where a plain form would be ambiguous. The input side decodes UTF-8, or
 * unescapes a quoted value, into code points and then narrows them to Latin-1 bytes. It reports a
 * reason for bad UTF-8, a bad escape or a character above 0xFF.
 */
#include "settings/device_text.h"

#include <cstdint>
#include <cstdio>

#include "core/bytes.h"

namespace tavrik {

namespace {

constexpr char kQuote = '"';
constexpr char kBackslash = '\\';
constexpr const char* kNotUtf8 = "is not UTF-8 text";

// Handles only code points below 0x800, which covers every Latin-1 byte: 0xE9 becomes C3 A9.
void appendUtf8(std::string& out, std::uint32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

std::string asUtf8(std::string_view latin1) {
  std::string out;
  for (const char ch : latin1) appendUtf8(out, static_cast<unsigned char>(ch));
  return out;
}

// A lone '"' is not quoted, since it needs at least two characters.
bool looksQuoted(std::string_view text) { return text.size() >= 2 && text.front() == kQuote && text.back() == kQuote; }

// C0 controls, DEL and the C1 controls that terminals act on.
bool isControl(unsigned char c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

std::string escapedChar(unsigned char c) {
  switch (c) {
    case '\n': return "\\n";
    case '\r': return "\\r";
    case '\t': return "\\t";
    case kBackslash: return "\\\\";
    default: break;
  }
  char text[5];
  // %02X writes two uppercase digits, so ESC becomes \x1B; the 5-byte buffer holds the four
  // characters and the NUL.
  std::snprintf(text, sizeof text, "\\x%02X", static_cast<unsigned>(c));
  return text;
}

std::string escaped(std::string_view deviceText, bool escapeQuote) {
  std::string out;
  for (const char ch : deviceText) {
    const auto c = static_cast<unsigned char>(ch);
    // Backslashes are always escaped so that the escaped form can be read back unambiguously;
    // quotes are escaped only inside the quoted form.
    if (isControl(c) || c == kBackslash || (escapeQuote && c == kQuote)) {
      out += c == kQuote ? "\\\"" : escapedChar(c);
    } else {
      appendUtf8(out, c);
    }
  }
  return out;
}

// UTF-8 into code points; nullopt when the bytes are not UTF-8.
std::optional<std::u32string> codePoints(std::string_view utf8) {
  std::u32string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    // The lead byte sets the sequence length: 0xxxxxxx needs no more bytes, 110xxxxx one, 1110xxxx
    // two and 11110xxx three; a stray continuation byte or any other lead fails.
    const int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    // A sequence cut off by the end of the text fails: with 2 bytes left and 2 extra needed, the
    // check rejects it.
    if (extra < 0 || utf8.size() - i <= static_cast<std::size_t>(extra)) return std::nullopt;
    // The mask 0x3F >> extra keeps the lead's 5, 4 or 3 payload bits.
    std::uint32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      c = c << 6 | (next & 0x3F);
    }
    // Overlong forms would let one character hide behind another.
    if ((extra == 1 && c < 0x80) || (extra == 2 && c < 0x800) || (extra == 3 && c < 0x10000)) return std::nullopt;
    out.push_back(c);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

// The characters inside a quoted value, its escapes resolved (\xNN is the
// character NN); nullopt on a bad escape (with *problem) or bytes that are
// not UTF-8.
std::optional<std::u32string> unquoted(std::string_view inner, std::string* problem) {
  std::u32string out;
  std::size_t plainFrom = 0;
  // Decodes the unescaped stretch since the last escape; a failure leaves *problem untouched, so
  // the caller's preset reason is what gets reported.
  const auto flushPlain = [&](std::size_t to) {
    const auto part = codePoints(inner.substr(plainFrom, to - plainFrom));
    if (part) out += *part;
    return part.has_value();
  };
  for (std::size_t i = 0; i < inner.size(); ++i) {
    if (inner[i] != kBackslash) continue;
    if (!flushPlain(i)) return std::nullopt;
    // A trailing lone backslash reads as '\0' and falls to the unknown-escape message, which then
    // names no character.
    const char kind = i + 1 < inner.size() ? inner[i + 1] : '\0';
    std::size_t used = 2;
    switch (kind) {
      case 'n': out.push_back('\n'); break;
      case 'r': out.push_back('\r'); break;
      case 't': out.push_back('\t'); break;
      case kBackslash: out.push_back(U'\\'); break;
      case kQuote: out.push_back(U'"'); break;
      case 'x': {
        const int high = i + 2 < inner.size() ? hexDigitValue(inner[i + 2]) : -1;
        const int low = i + 3 < inner.size() ? hexDigitValue(inner[i + 3]) : -1;
        if (high < 0 || low < 0) {
          *problem = "\\x needs two hex digits";
          return std::nullopt;
        }
        // \xNN gives a code point from 0 to 255, so any Latin-1 byte can be typed, controls
        // included.
        out.push_back(static_cast<char32_t>(high * 16 + low));
        used = 4;
        break;
      }
      default:
        *problem = "unknown escape \\" + std::string(kind ? 1 : 0, kind) + " (use \\\\, \\\", \\n, \\r, \\t or \\xNN)";
        return std::nullopt;
    }
    // Skips the rest of the escape; the loop's ++i steps past its last character, so "\x41"
    // advances i by 4 in all.
    i += used - 1;
    plainFrom = i + 1;
  }
  if (!flushPlain(inner.size())) return std::nullopt;
  return out;
}

// The characters as Latin-1 bytes; nullopt (with *problem) for one beyond it.
std::optional<std::string> latin1Bytes(const std::u32string& chars, std::string* problem) {
  std::string bytes;
  for (const char32_t c : chars) {
    // Anything above Latin-1, such as U+20AC, is refused.
    if (c > 0xFF) {
      *problem = "only single-byte (Latin-1) characters";
      return std::nullopt;
    }
    bytes.push_back(static_cast<char>(c));
  }
  return bytes;
}

}  // namespace

std::string jsonDeviceText(std::string_view deviceText) {
  // A text that starts and ends with '"' is given quoted, so that set writes back the same bytes:
  // the device text "hi" in quotes comes out as "\"hi\"" inside outer quotes.
  return looksQuoted(deviceText) ? quotedDeviceText(deviceText) : asUtf8(deviceText);
}

std::string escapedDeviceText(std::string_view deviceText) { return escaped(deviceText, false); }

std::string quotedDeviceText(std::string_view deviceText) {
  const std::string plain = escaped(deviceText, false);
  // The plain form is kept only when escaping changed nothing and no leading quote could be
  // mistaken for quoting: "Stage 1" stays as is, while a tab makes it "a\tb" in quotes.
  if (plain == asUtf8(deviceText) && (deviceText.empty() || deviceText.front() != kQuote)) return plain;
  return kQuote + escaped(deviceText, true) + kQuote;
}

std::optional<std::string> deviceTextFromTyped(std::string_view typed, std::string* problem) {
  if (!looksQuoted(typed)) return deviceTextFromUtf8(typed, problem);
  // The preset reason covers UTF-8 failures, which unquoted reports without setting *problem.
  std::string why = kNotUtf8;
  const auto chars = unquoted(typed.substr(1, typed.size() - 2), &why);
  if (!chars) {
    *problem = why;
    return std::nullopt;
  }
  return latin1Bytes(*chars, problem);
}

std::optional<std::string> deviceTextFromUtf8(std::string_view utf8, std::string* problem) {
  const auto chars = codePoints(utf8);
  if (!chars) {
    *problem = kNotUtf8;
    return std::nullopt;
  }
  return latin1Bytes(*chars, problem);
}

std::size_t shownWidth(std::string_view utf8) {
  std::size_t width = 0;
  // Counts every byte that is not a continuation byte: "café" is 5 bytes and width 4.
  for (const char ch : utf8) width += (static_cast<unsigned char>(ch) & 0xC0) != 0x80 ? 1 : 0;
  return width;
}

}  // namespace tavrik
