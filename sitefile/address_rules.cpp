/*
 * Parses and checks the rules that address a rig: name patterns, dotted IPv4 addresses, masks and
 * the first universe, and gives the nth address of an address rule. Name patterns pass through one
 * walker, walk(), which checkNamePattern calls with an emitter that does nothing, keeping only the
 * problem text, and which expandNamePattern calls to build the name, so both read a pattern the
 * same way. Addresses are host-order 32-bit integers. Problem texts are user templates filled with
 * the offending text or a character position counted from 1.
 */
#include "sitefile/address_rules.h"

#include <array>

#include "core/bytes.h"
#include "core/user_text.h"

namespace tavrik::site {

namespace {

const UserTemplate kUnclosed{TAVRIK_TEXT("ModelText", "unclosed { at character %1"), {Piece::Number}};
const UserTemplate kUnknownPlaceholder{
    TAVRIK_TEXT("ModelText", "unknown placeholder {%1} (known: {n}, {n:02}, {type}, {old})")};
const UserTemplate kLoneBrace{TAVRIK_TEXT("ModelText", "a lone } at character %1 (write }} for the brace)"),
                              {Piece::Number}};
const UserTemplate kNotAddress{TAVRIK_TEXT("ModelText", "not an IPv4 address: %1")};
const UserTemplate kFirstUniverse{
    TAVRIK_TEXT("ModelText", "expected 1 to %1 (as the device list numbers them), got %2"), {Piece::Number}};
const UserTemplate kNotMask{TAVRIK_TEXT("ModelText", "%1 is not a subnet mask")};
const UserTemplate kNotHost{TAVRIK_TEXT("ModelText", "%1 is not a host address of its subnet")};

// Widths in {n:W} are one digit, so '0' + kMaxWidth is the highest digit accepted, '9'.
constexpr std::size_t kMaxWidth = 9;

struct Placeholder {
  std::string_view text;   // between the braces
  std::size_t width = 0;
  bool zeros = false;
};

// The placeholder starting at pattern[at] == '{' and where it ends; nullopt
// with *problem set when it is none we know.
std::optional<Placeholder> placeholderAt(std::string_view pattern, std::size_t at, std::size_t* end,
                                         std::string* problem) {
  // The first '}' after the '{' closes it, so "{n{x}" yields the text "n{x" and is reported as an
  // unknown placeholder.
  const std::size_t close = pattern.find('}', at);
  if (close == std::string_view::npos) {
    *problem = kUnclosed({std::to_string(at + 1)});
    return std::nullopt;
  }
  *end = close + 1;
  Placeholder p{pattern.substr(at + 1, close - at - 1)};
  if (p.text == "n" || p.text == "type" || p.text == "old") return p;
  // "{n:02}" leaves "02", sets zeros, strips the '0' and takes width 2. "{n:0}" and "{n:10}" fall
  // through as unknown, because no single digit from 1 to 9 remains.
  if (p.text.rfind("n:", 0) == 0) {
    std::string_view width = p.text.substr(2);
    p.zeros = !width.empty() && width.front() == '0';
    if (p.zeros) width.remove_prefix(1);
    if (width.size() == 1 && width.front() >= '1' && width.front() <= '0' + static_cast<char>(kMaxWidth)) {
      p.width = static_cast<std::size_t>(width.front() - '0');
      // The text becomes "n" so the emitter handles {n}, {n:W} and {n:0W} alike, telling them
      // apart only by width and zeros.
      p.text = "n";
      return p;
    }
  }
  *problem = kUnknownPlaceholder({std::string(p.text)});
  return std::nullopt;
}

// Walks the pattern; emit gets each literal piece and each placeholder.
template <class Emit>
std::string walk(std::string_view pattern, Emit&& emit) {
  std::size_t i = 0;
  while (i < pattern.size()) {
    const char c = pattern[i];
    // A doubled brace emits one brace and skips both characters. This is tested before the lone
    // '}' case, so "{{n}}" gives the literal "{n}".
    if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
      emit(std::string_view(&pattern[i], 1), nullptr);
      i += 2;
    } else if (c == '}') {
      // The walk stops at the first problem, after emitting the pieces before it.
      return kLoneBrace({std::to_string(i + 1)});
    } else if (c == '{') {
      std::string problem;
      std::size_t end = 0;
      const auto placeholder = placeholderAt(pattern, i, &end, &problem);
      if (!placeholder) return problem;
      emit({}, &*placeholder);
      i = end;
    } else {
      // Literals are emitted one byte at a time. Braces are ASCII, so device 8-bit texts and UTF-8
      // pass through byte for byte.
      emit(std::string_view(&pattern[i], 1), nullptr);
      ++i;
    }
  }
  return "";
}

// The width is a minimum and never cuts. Position 7 gives "007" for {n:03} and " 7" for {n:2}, and
// position 123 gives "123" for {n:02}.
std::string padded(std::size_t number, const Placeholder& p) {
  std::string digits = std::to_string(number);
  if (digits.size() < p.width) digits.insert(0, p.width - digits.size(), p.zeros ? '0' : ' ');
  return digits;
}

}  // namespace

std::string checkNamePattern(std::string_view pattern) {
  return walk(pattern, [](std::string_view, const Placeholder*) {});
}

std::string expandNamePattern(std::string_view pattern, std::size_t position, std::string_view type,
                              std::string_view old) {
  std::string name;
  walk(pattern, [&](std::string_view literal, const Placeholder* p) {
    if (!p) {
      name += literal;
    } else if (p->text == "n") {
      name += padded(position, *p);
    } else {
      name += p->text == "type" ? type : old;
    }
  });
  return name;
}

std::optional<std::uint32_t> nthAddress(const AddressRule& rule, std::size_t index) {
  const std::uint64_t address = std::uint64_t{rule.first} + index;
  if (address > 0xFFFFFFFFu) return std::nullopt;
  const auto candidate = static_cast<std::uint32_t>(address);
  if (!sameSubnet(candidate, rule.first, rule.mask) || !isHostAddress(candidate, rule.mask)) return std::nullopt;
  return candidate;
}

std::string addressText(std::uint32_t address) {
  // The most significant byte comes first, so 0x0A000005 reads as 10.0.0.5.
  const std::array<std::uint8_t, 4> bytes{static_cast<std::uint8_t>(address >> 24),
                                          static_cast<std::uint8_t>(address >> 16),
                                          static_cast<std::uint8_t>(address >> 8), static_cast<std::uint8_t>(address)};
  return ipv4Text(bytes, 0);
}

std::optional<std::uint32_t> parseAddress(std::string_view text) {
  std::array<std::uint8_t, 4> bytes{};
  if (!parseIpv4(std::string(text), bytes)) return std::nullopt;
  return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) | (std::uint32_t{bytes[2]} << 8) | bytes[3];
}

std::optional<std::uint32_t> parseAddress(std::string_view text, std::string* problem) {
  const auto address = parseAddress(text);
  // *problem is left untouched when the text parses.
  if (!address) *problem = kNotAddress({std::string(text)});
  return address;
}

std::optional<std::uint32_t> parseFirstUniverse(std::string_view text, std::string* problem) {
  // At most five digits, so stoul neither throws nor overflows. "", " 5", "+5" and "1.0" count as
  // 0 and get the message, while "00001" is accepted as 1.
  const bool digits = !text.empty() && text.size() <= 5 && text.find_first_not_of("0123456789") == std::string_view::npos;
  const unsigned long universe = digits ? std::stoul(std::string(text)) : 0;
  if (universe >= 1 && universe <= kMaxFirstUniverse) return static_cast<std::uint32_t>(universe);
  *problem = kFirstUniverse({std::to_string(kMaxFirstUniverse), std::string(text)});
  return std::nullopt;
}

std::string maskProblem(std::uint32_t mask) {
  const bool oneRun = mask != 0 && ((~mask + 1) & ~mask) == 0;
  return oneRun ? "" : kNotMask({addressText(mask)});
}

std::string firstAddressProblem(const AddressRule& rule) {
  return isHostAddress(rule.first, rule.mask) ? "" : kNotHost({addressText(rule.first)});
}

bool isHostAddress(std::uint32_t address, std::uint32_t mask) {
  const std::uint32_t host = address & ~mask;
  // A /31 or /32 has no subnet or broadcast address to avoid.
  if (~mask <= 1u) return true;
  // Otherwise the host part may be neither all zeros (the subnet's address) nor all ones (the
  // broadcast address).
  return host != 0 && host != ~mask;
}

bool sameSubnet(std::uint32_t a, std::uint32_t b, std::uint32_t mask) { return (a & mask) == (b & mask); }

}  // namespace tavrik::site
