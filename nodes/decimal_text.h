#pragma once
// Free decimal text as some pages take it: the leading digits of the text
// are the number, whatever follows them.
#include <cstdint>
#include <optional>
#include <string>

namespace tavrik {

// The number the text's leading digits (after blanks) spell, cut to 32
// bits; nullopt when the text does not begin with a digit.
std::optional<std::uint32_t> leadingNumber(const std::string& text);

// The warning for a field whose text has no leading number, naming it by
// its label ("Pixel width:").
std::string noLeadingNumberWarning(const std::string& label);

}  // namespace tavrik
