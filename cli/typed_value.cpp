/*
 * Converts between a setting's stored text and its typed forms, using its ValueDescription.
 * typedJson and plainText serve printing, valueFromJson reads back a value that show --json
 * printed, and kindName and allowedText describe what a setting takes. List values are matched
 * through the description's entries by how they are shown; device texts go through the device-text
 * codec.
 */
#include "cli/typed_value.h"

#include "settings/device_text.h"
#include "settings/number_field.h"

namespace tavrik::cli {

namespace {

const ChoiceEntry* entryOfValue(const std::string& value, const ValueDescription& d) {
  return entryShownAs(d.entries, value);
}

// An entry's words in `names`: the identifier, then its texts where they
// say more than the identifier does.
std::string entryWords(const ChoiceEntry& e) {
  // With id "x", english "X" and chinese "Y" the words are "x (X, Y)"; when english equals the id
  // and chinese is empty, only the id remains.
  std::string text(e.id);
  if (e.english != e.id) text.append(" (").append(e.english);
  if (!e.chinese.empty()) text.append(e.english != e.id ? ", " : " (").append(e.chinese);
  if (e.english != e.id || !e.chinese.empty()) text += ')';
  return text;
}

}  // namespace

const char* kindName(ValueKind kind) {
  switch (kind) {
    case ValueKind::WholeNumber: return "number";
    case ValueKind::List: return "list";
    case ValueKind::Switch: return "switch";
    case ValueKind::Address: return "address";
    case ValueKind::DeviceText: return "text";
    case ValueKind::Secret: return "secret";
    // Information falls through to the shared return below, as does any value outside the named
    // cases.
    case ValueKind::Information: break;
  }
  return "information";
}

nlohmann::ordered_json typedJson(const std::string& value, const ValueDescription& d) {
  // Nothing read yet: no value to type.
  if (value.empty() && !isDeviceTextKind(d.kind)) return nullptr;
  switch (d.kind) {
    case ValueKind::WholeNumber: {
      // A half-typed number stays the text it is.
      const auto number = parseWholeNumber(value);
      return number ? nlohmann::ordered_json(*number) : nlohmann::ordered_json(value);
    }
    // A switch text that switchState does not recognise prints as false.
    case ValueKind::Switch: return switchState(value).value_or(false);
    case ValueKind::List: {
      const ChoiceEntry* entry = entryOfValue(value, d);
      // A byte off the list has no identifier: it is left as read.
      if (entry == nullptr) return {{"value", nullptr}, {"text", value}};
      return {{"value", std::string(entry->id)}, {"text", std::string(entry->english)}};
    }
    case ValueKind::Address: return value;
    case ValueKind::DeviceText:
    case ValueKind::Secret:
    case ValueKind::Information: break;
  }
  // DeviceText, Secret and Information all leave the switch and are encoded here.
  return jsonDeviceText(value);
}

std::string plainText(const std::string& value, const ValueDescription& d) {
  if (d.kind != ValueKind::List) return value;
  const ChoiceEntry* entry = entryOfValue(value, d);
  return entry == nullptr ? value : std::string(entry->english);
}

std::optional<std::string> valueFromJson(const nlohmann::json& value, const ValueDescription& d, std::string* problem) {
  // Takes either a whole entry of show --json or a bare value; for a list entry "value" is the
  // identifier, and a null one (off the list) gives nullopt with no problem.
  const nlohmann::json& held = value.is_object() && value.contains("value") ? value["value"] : value;
  if (held.is_null()) return std::nullopt;
  // Booleans count only for a Switch, and unsigned numbers for any other kind, as decimal text;
  // negative or fractional numbers fall to the error below.
  if (held.is_boolean() && d.kind == ValueKind::Switch) return std::string(switchText(held.get<bool>()));
  if (held.is_number_unsigned() && d.kind != ValueKind::Switch) return std::to_string(held.get<std::uint64_t>());
  if (held.is_string()) {
    if (!isDeviceTextKind(d.kind)) return held.get<std::string>();
    return deviceTextFromUtf8(held.get<std::string>(), problem);
  }
  *problem = std::string("expected a ") + kindName(d.kind) + " value, got " + held.dump();
  return std::nullopt;
}

std::string allowedText(const ValueDescription& d) {
  switch (d.kind) {
    case ValueKind::WholeNumber: return std::to_string(d.min) + " to " + std::to_string(d.max);
    case ValueKind::List: {
      std::string text;
      for (const ChoiceEntry& e : d.entries) text += (text.empty() ? "" : ", ") + entryWords(e);
      return text;
    }
    case ValueKind::Switch: return "on, off";
    case ValueKind::Address: return "dotted IPv4";
    case ValueKind::DeviceText: return "at most " + std::to_string(d.maxLength) + " bytes";
    case ValueKind::Secret: return "hidden unless asked for";
    case ValueKind::Information: break;
  }
  return "read only";
}

}  // namespace tavrik::cli
