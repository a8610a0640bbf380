#pragma once
// A numeric edit field as the window framework's data exchange sees it:
// the text as typed and the unsigned value last taken from it. Pages keep
// the text so that they validate exactly when and how the framework would.
#include <cstdint>
#include <optional>
#include <string>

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

// The same without a range check.
std::optional<std::string> takeNumber(NumberField& field);

// Parses an unsigned 32-bit whole number, blanks around it allowed.
std::optional<std::uint32_t> parseWholeNumber(const std::string& text);

}  // namespace tavrik
