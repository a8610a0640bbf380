/*
 * Holds a number field's word, its text and the text last shown. take compares the text with the
 * one last shown to skip an unedited field, and range-checks an edited one.
 */
#include "servers/typed_number.h"

#include "servers/field_issues.h"

namespace tavrik {

void TypedNumber::show(std::uint32_t word, std::string text) {
  field_.value = word;
  field_.text = text;
  shown_ = std::move(text);
}

std::optional<FieldIssue> TypedNumber::take() {
  if (field_.text == shown_) return std::nullopt;
  const std::uint32_t asBefore = field_.value;
  const NumberRule taken = rule();
  auto issue = takeRangedNumber(field_, taken.label, taken.min, taken.max);
  if (issue) {
    field_.value = asBefore;
    return issue;
  }
  // A typed "007" becomes "7" and counts as shown, so a repeated take does nothing.
  shown_ = field_.text = std::to_string(field_.value);
  return std::nullopt;
}

}  // namespace tavrik
