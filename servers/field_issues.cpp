#include "servers/field_issues.h"

namespace tavrik {

std::optional<FieldIssue> takeRangedNumber(NumberField& field, const std::string& label, std::uint32_t min,
                                           std::uint32_t max) {
  if (!takeNumber(field, min, max)) return std::nullopt;
  const auto parsed = parseWholeNumber(field.text);
  const std::string problem = parsed ? std::to_string(*parsed) + " is not between " + std::to_string(min) + " and " +
                                           std::to_string(max)
                                     : "\"" + field.text + "\" is not a whole number";
  return fieldIssue(label, problem);
}

}  // namespace tavrik
