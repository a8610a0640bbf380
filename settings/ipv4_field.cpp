/*
 * Keeps an address field's typed text beside the last address that parsed. show replaces both;
 * type replaces the text and updates the address only when the text parses. problem tells a
 * half-typed address apart from text that cannot become one.
 */
#include "settings/ipv4_field.h"

#include <algorithm>

#include "core/bytes.h"
#include "core/user_text.h"
#include "settings/field_issue.h"

namespace tavrik {

namespace {

// Digits and fewer than four parts, or a trailing dot: on its way to a
// complete address.
bool looksPartial(const std::string& text) {
  const bool digitsAndDots =
      std::all_of(text.begin(), text.end(), [](char c) { return c == '.' || (c >= '0' && c <= '9'); });
  // "192.168", "10.0.0." and "" count as partial; "1.2.3.x" or "1.2.3.4.5" count as not an
  // address.
  return digitsAndDots && (std::count(text.begin(), text.end(), '.') < 3 || text.empty() || text.back() == '.');
}

const UserTemplate kIncomplete{TAVRIK_TEXT("ModelText", "\"%1\" is not a complete address")};
const UserTemplate kNotAnAddress{
    TAVRIK_TEXT("ModelText", "\"%1\" is not an address (four numbers 0 to 255, as 192.168.1.10)")};

std::string incompleteProblem(const std::string& text) { return kIncomplete({text}); }

}  // namespace

void Ipv4Field::show(const Ipv4& address) {
  value_ = address;
  text_ = ipv4Text(address, 0);
}

void Ipv4Field::type(std::string text) {
  text_ = std::move(text);
  Ipv4 parsed{};
  // Text that does not parse leaves value_ at the last good address.
  if (parseIpv4(text_, parsed)) value_ = parsed;
}

std::optional<std::string> Ipv4Field::problem() const {
  Ipv4 parsed{};
  if (parseIpv4(text_, parsed)) return std::nullopt;
  if (looksPartial(text_)) return incompleteProblem(text_);
  return kNotAnAddress({text_});
}

std::string incompleteAddressRefusal(const std::string& label, const std::string& text) {
  return refusalText(fieldIssue(label, incompleteProblem(text)));
}

}  // namespace tavrik
