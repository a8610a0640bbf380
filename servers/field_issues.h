#pragma once
// The issues the server family's fields raise, in the form every family
// reports them: the field's label and what is wrong with what it holds.
#include <optional>
#include <string>

#include "settings/field_issue.h"
#include "settings/number_field.h"

namespace tavrik {

// Takes a typed number into its field: refused, naming the label, when it
// is no whole number or lies outside [min, max].
std::optional<FieldIssue> takeRangedNumber(NumberField& field, const std::string& label, std::uint32_t min,
                                           std::uint32_t max);

}  // namespace tavrik
