/*
 * Words a refused number as a FieldIssue.
 */
#include "servers/field_issues.h"

namespace tavrik {

std::optional<FieldIssue> takeRangedNumber(NumberField& field, const std::string& label, std::uint32_t min,
                                           std::uint32_t max) {
  // When takeNumber returns false there is no issue; otherwise the text is parsed again to pick
  // the wording.
  if (!takeNumber(field, min, max)) return std::nullopt;
  const auto parsed = parseWholeNumber(field.text);
  return fieldIssue(label, parsed ? notBetweenText(*parsed, min, max) : notWholeNumberText(field.text));
}

}  // namespace tavrik
