#pragma once
// A number field of a settings page as typed: the word as read goes back
// unchanged while the text is what it was shown with; an edited text must
// be a whole number within the field's range, or it is refused, naming the
// field. No number is ever cut to fit its bytes.
#include <cstdint>
#include <optional>
#include <string>

#include "settings/field_issue.h"
#include "settings/number_field.h"

namespace tavrik {

class TypedNumber {
 public:
  TypedNumber(std::string label, std::uint32_t max) : label_(std::move(label)), max_(max) {}

  const std::string& label() const { return label_; }
  // The numbers the field takes.
  NumberRule rule() const { return {label_, 0, max_}; }
  const std::string& text() const { return field_.text; }
  // The word as read, or the number last taken from the text.
  std::uint32_t word() const { return field_.value; }

  // A word as read and the text it shows as.
  void show(std::uint32_t word, std::string text);
  void type(std::string text) { field_.text = std::move(text); }

  // Takes an edited text into the word; the issue when it is no whole
  // number from 0 to the field's maximum.
  std::optional<FieldIssue> take();

 private:
  std::string label_;
  std::uint32_t max_;
  NumberField field_;
  std::string shown_ = "0";
};

}  // namespace tavrik
