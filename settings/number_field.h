#pragma once
// A numeric edit field as the window framework's data exchange sees it:
// the text as typed and the unsigned value last taken from it. Pages keep
// the text so that they validate exactly when and how the framework would.
#include <cstdint>
#include <optional>
#include <string>

#include "settings/field_issue.h"

namespace tavrik {

struct NumberField {
  std::string text = "0";
  std::uint32_t value = 0;

  // Puts a value into the field (value and text).
  void show(std::uint32_t v);
};

// Takes the field's text into its value and returns the framework's
// standard warning on failure: text that is no unsigned whole number leaves
// the value as it was ("Please enter a positive integer."); a number outside
// [min, max] is taken anyway and reported ("Please enter an integer between
// %u and %u.").
std::optional<std::string> takeNumber(NumberField& field, std::uint32_t min, std::uint32_t max);

// What is wrong with a typed number, in every family's words: "250 is not
// between 0 and 40", "\"ten\" is not a whole number".
std::string notBetweenText(std::uint32_t value, std::uint32_t min, std::uint32_t max);
std::string notWholeNumberText(const std::string& typed);

// The same without a range check.
std::optional<std::string> takeNumber(NumberField& field);

// Parses an unsigned 32-bit whole number, blanks around it allowed.
std::optional<std::uint32_t> parseWholeNumber(const std::string& text);

// A numeric field's rule: the field as its page names it and the numbers it
// holds. Where the page gives no range, the range is that of its bytes.
struct NumberRule {
  std::string label;  // "Pixel width"
  std::uint32_t min = 0;
  std::uint32_t max = 0;
};

// The ranged number rule every family's numeric fields follow. A number
// outside [min, max] is refused, never cut to fit its bytes; so is text that
// is no unsigned whole number. The refusal names the field: label, problem
// ("70000 is not between 0 and 65535", "\"abc\" is not a whole number") and
// the framework's standard warning. Callers write nothing while it stands.
std::optional<FieldIssue> checkNumber(const std::string& text, const NumberRule& rule);

// The same rule as the framework's data exchange applies it to a field: a
// whole number is taken into the value even when out of range (and then
// refused); text that is no number leaves the value as it was.
std::optional<FieldIssue> takeNumber(NumberField& field, const NumberRule& rule);
// The same for one field of a port page, the issue naming its port and field.
std::optional<FieldIssue> takeNumber(NumberField& field, const NumberRule& rule, int port, PortField which);

}  // namespace tavrik
