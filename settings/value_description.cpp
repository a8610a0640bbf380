#include "settings/value_description.h"

namespace tavrik {

bool isDeviceTextKind(ValueKind kind) {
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
  d.entries.assign(list.begin(), list.end());
  return d;
}

ValueDescription describe(const TextField& field) { return describeDeviceText(field.maxLength()); }

ValueDescription describeSecret() {
  ValueDescription d;
  d.kind = ValueKind::Secret;
  return d;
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
