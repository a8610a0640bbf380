#include "settings/number_field.h"

#include <charconv>
#include <limits>

namespace tavrik {

namespace {

const char* const kNotANumber = "Please enter a positive integer.";

bool isBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

void NumberField::show(std::uint32_t v) {
  value = v;
  text = std::to_string(v);
}

std::optional<std::uint32_t> parseWholeNumber(const std::string& text) {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && isBlank(text[first])) ++first;
  while (last > first && isBlank(text[last - 1])) --last;
  if (first == last) return std::nullopt;
  std::uint32_t value = 0;
  const char* begin = text.data() + first;
  const char* end = text.data() + last;
  const auto [stop, error] = std::from_chars(begin, end, value);
  if (error != std::errc{} || stop != end) return std::nullopt;  // sign, junk or overflow
  return value;
}

std::optional<std::string> takeNumber(NumberField& field) {
  return takeNumber(field, 0, std::numeric_limits<std::uint32_t>::max());
}

std::optional<std::string> takeNumber(NumberField& field, std::uint32_t min, std::uint32_t max) {
  const auto parsed = parseWholeNumber(field.text);
  if (!parsed) return kNotANumber;
  field.value = *parsed;
  if (*parsed < min || *parsed > max) {
    return "Please enter an integer between " + std::to_string(min) + " and " +
           std::to_string(max) + ".";
  }
  return std::nullopt;
}

std::optional<FieldIssue> checkNumber(const std::string& text, const NumberRule& rule) {
  NumberField scratch{text};
  return takeNumber(scratch, rule);
}

std::optional<FieldIssue> takeNumber(NumberField& field, const NumberRule& rule) {
  auto warning = takeNumber(field, rule.min, rule.max);
  if (!warning) return std::nullopt;
  const auto parsed = parseWholeNumber(field.text);
  std::string problem = parsed ? std::to_string(*parsed) + " is not between " + std::to_string(rule.min) + " and " +
                                     std::to_string(rule.max)
                               : "\"" + field.text + "\" is not a whole number";
  FieldIssue issue;
  issue.warning = std::move(*warning);
  issue.label = rule.label;
  issue.problem = std::move(problem);
  return issue;
}

std::optional<FieldIssue> takeNumber(NumberField& field, const NumberRule& rule, int port, PortField which) {
  auto issue = takeNumber(field, rule);
  if (!issue) return std::nullopt;
  issue->port = port;
  issue->field = which;
  return issue;
}

}  // namespace tavrik
