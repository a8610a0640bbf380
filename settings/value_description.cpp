/*
 * Builds the ValueDescription for each kind of field, setting the kind and only the fields that
 * kind uses; every other field keeps its default and the name stays empty.
 */
#include "settings/value_description.h"

namespace tavrik {

bool isDeviceTextKind(ValueKind kind) {
  // Secret and Information count as device text alongside DeviceText itself.
  return kind == ValueKind::DeviceText || kind == ValueKind::Secret || kind == ValueKind::Information;
}

ValueDescription describe(const NumberRule& rule) {
  ValueDescription d;
  d.kind = ValueKind::WholeNumber;
  d.min = rule.min;
  d.max = rule.max;
  return d;
}

ValueDescription describe(ChoiceList list) {
  ValueDescription d;
  d.kind = ValueKind::List;
  // The entries are copied, so the description does not depend on the list.
  d.entries.assign(list.entries().begin(), list.entries().end());
  return d;
}

// A TextField is described as device text, with the field's own maximum length.
ValueDescription describe(const TextField& field) { return describeDeviceText(field.maxLength()); }

ValueDescription describeSecret() {
  ValueDescription d;
  d.kind = ValueKind::Secret;
  return d;
}

ValueDescription describeSwitch() {
  ValueDescription d;
  d.kind = ValueKind::Switch;
  return d;
}

// "on"/"true" give true and "off"/"false" give false.
std::optional<bool> switchState(std::string_view typed) {
  if (sameLetters(typed, "on") || sameLetters(typed, "true")) return true;
  if (sameLetters(typed, "off") || sameLetters(typed, "false")) return false;
  return std::nullopt;
}

ValueDescription describeAddress() {
  ValueDescription d;
  d.kind = ValueKind::Address;
  return d;
}

ValueDescription describeDeviceText(std::size_t maxLength) {
  ValueDescription d;
  d.kind = ValueKind::DeviceText;
  d.maxLength = maxLength;
  return d;
}

}  // namespace tavrik
