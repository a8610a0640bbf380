#pragma once
// What a named value holds and the rule it is taken by, as its field type
// states it: a front end shows, checks and encodes a value from its
// description, never from a list of names.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/choice_list.h"
#include "settings/number_field.h"
#include "settings/text_field.h"

namespace tavrik {

enum class ValueKind {
  WholeNumber,  // decimal, from min to max
  List,         // one of entries: by identifier, English text or Chinese text
  Switch,       // a check box: "on" or "off" (also "true" or "false")
  Address,      // a dotted IPv4 address
  DeviceText,   // the device's own 8-bit text, at most maxLength bytes
  Secret,       // a key or passphrase: device text, never shown unless asked for
  Information,  // the device's own text, read only
};

struct ValueDescription {
  std::string name;
  ValueKind kind = ValueKind::Information;
  std::uint32_t min = 0;             // WholeNumber
  std::uint32_t max = 0;             // WholeNumber
  std::vector<ChoiceEntry> entries;  // List
  std::size_t maxLength = 0;         // DeviceText

  bool operator==(const ValueDescription&) const = default;
};

// Whether front ends read and write the value as the device's Latin-1
// bytes; every other kind is the program's own UTF-8.
bool isDeviceTextKind(ValueKind kind);

// A check box's state from what was typed: "on"/"true" or "off"/"false",
// whatever the case; nullopt for anything else.
std::optional<bool> switchState(std::string_view typed);
inline constexpr const char* kNotASwitch = "must be \"on\" or \"off\"";
inline const char* switchText(bool on) { return on ? "on" : "off"; }

// The description each field type gives of its values, without a name.
ValueDescription describe(const NumberRule& rule);
ValueDescription describe(ChoiceList list);
ValueDescription describe(const TextField& field);
ValueDescription describeAddress();
ValueDescription describeSwitch();
// A key or passphrase, whichever field keeps it.
ValueDescription describeSecret();
// A device text whose page keeps no TextField, by the length it holds.
ValueDescription describeDeviceText(std::size_t maxLength);

}  // namespace tavrik
