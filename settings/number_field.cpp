/*
 * Turns a numeric field's typed text into its value and into refusals. parseWholeNumber trims the
 * text and parses it. The ranged takeNumber stores the number and returns the framework's warning.
 * The NumberRule overloads wrap that warning in a FieldIssue carrying the field's label and a
 * problem text, and the port overload also records the port and field. checkNumber runs the same
 * rule on a scratch field, so it reports without storing anything.
 */
#include "settings/number_field.h"

#include <charconv>
#include <limits>

#include "core/user_text.h"

namespace tavrik {

namespace {

const char* const kNotANumber = TAVRIK_TEXT("ModelText", "Please enter a positive integer.");
const UserTemplate kBetweenWarning{TAVRIK_TEXT("ModelText", "Please enter an integer between %1 and %2."),
                                     {Piece::Number, Piece::Number}};
const UserTemplate kNotBetween{TAVRIK_TEXT("ModelText", "%1 is not between %2 and %3"),
                               {Piece::Number, Piece::Number, Piece::Number}};
const UserTemplate kNotWholeNumber{TAVRIK_TEXT("ModelText", "\"%1\" is not a whole number")};

// Only spaces and tabs are trimmed; a newline or other blank is left in place, and the parse then
// fails on it.
bool isBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::string notBetweenText(std::uint32_t value, std::uint32_t min, std::uint32_t max) {
  return kNotBetween({std::to_string(value), std::to_string(min), std::to_string(max)});
}

std::string notWholeNumberText(const std::string& typed) { return kNotWholeNumber({typed}); }

void NumberField::show(std::uint32_t v) {
  value = v;
  text = std::to_string(v);
}

std::optional<std::uint32_t> parseWholeNumber(const std::string& text) {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && isBlank(text[first])) ++first;
  while (last > first && isBlank(text[last - 1])) --last;
  // Empty or all-blank text is no number, so it gets "Please enter a positive integer." and never
  // reads as 0.
  if (first == last) return std::nullopt;
  std::uint32_t value = 0;
  const char* begin = text.data() + first;
  const char* end = text.data() + last;
  // from_chars with an unsigned type takes no sign and reports overflow; "12abc" stops before 'a',
  // so stop differs from end, and "4294967296" overflows.
  const auto [stop, error] = std::from_chars(begin, end, value);
  if (error != std::errc{} || stop != end) return std::nullopt;  // sign, junk or overflow
  return value;
}

std::optional<std::string> takeNumber(NumberField& field) {
  // The range is all of uint32, so only text that does not parse draws a warning here.
  return takeNumber(field, 0, std::numeric_limits<std::uint32_t>::max());
}

std::optional<std::string> takeNumber(NumberField& field, std::uint32_t min, std::uint32_t max) {
  const auto parsed = parseWholeNumber(field.text);
  if (!parsed) return kNotANumber;
  // The value is stored before the range check: with range 0..40, "250" leaves value 250 and still
  // returns the between warning.
  field.value = *parsed;
  if (*parsed < min || *parsed > max) {
    return kBetweenWarning({std::to_string(min), std::to_string(max)});
  }
  return std::nullopt;
}

std::optional<FieldIssue> checkNumber(const std::string& text, const NumberRule& rule) {
  // A copy holding the text, so the caller's own field and value stay untouched.
  NumberField scratch{text};
  return takeNumber(scratch, rule);
}

std::optional<FieldIssue> takeNumber(NumberField& field, const NumberRule& rule) {
  auto warning = takeNumber(field, rule.min, rule.max);
  if (!warning) return std::nullopt;
  // The text is parsed again to choose the wording: a number means it was out of range ("70000 is
  // not between 0 and 65535"), anything else is "\"abc\" is not a whole number".
  const auto parsed = parseWholeNumber(field.text);
  std::string problem = parsed ? notBetweenText(*parsed, rule.min, rule.max) : notWholeNumberText(field.text);
  FieldIssue issue;
  issue.warning = std::move(*warning);
  issue.label = rule.label;
  issue.problem = std::move(problem);
  return issue;
}

// The port and field are set only on an issue that the rule already produced.
std::optional<FieldIssue> takeNumber(NumberField& field, const NumberRule& rule, int port, PortField which) {
  auto issue = takeNumber(field, rule);
  if (!issue) return std::nullopt;
  issue->port = port;
  issue->field = which;
  return issue;
}

}  // namespace tavrik
