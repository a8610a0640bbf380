/*
 * Renders a device's information and described values either as NAME=VALUE lines or as one JSON
 * object with "info" and "values". Both paths share the masking rule and the MAC rewriting.
 * printOutcomes turns an OperationReport into one line per block, adding any issue's warning in
 * parentheses.
 */
#include "cli/settings_printer.h"

#include <nlohmann/json.hpp>

#include "cli/cli_args.h"
#include "cli/typed_value.h"
#include "settings/device_text.h"

namespace tavrik::cli {

namespace {

constexpr const char* kMasked = "********";

// The window shows its MACs with dashes; the CLI says every MAC one way.
std::string informationText(const NamedValue& v) {
  // Only names starting with info.mac are rewritten, and only when normalizeMac accepts the value;
  // anything else prints as read.
  const auto mac = normalizeMac(v.value);
  return mac && v.name.rfind("info.mac", 0) == 0 ? *mac : v.value;
}

bool masked(const ValueDescription& d, const PrintOptions& options) {
  // Masking depends on the kind alone: every Secret prints as kMasked unless showSecrets is set,
  // whatever its value.
  return d.kind == ValueKind::Secret && !options.showSecrets;
}

// A device text escaped so that it cannot forge a line; the program's own
// texts (list entries, numbers, addresses) hold no control character.
std::string lineText(const NamedValue& v, const ValueDescription& d, const PrintOptions& options) {
  if (masked(d, options)) return kMasked;
  return isDeviceTextKind(d.kind) ? quotedDeviceText(v.value) : plainText(v.value, d);
}

void printLines(std::ostream& out, const DeviceSettings& settings, const PrintOptions& options) {
  // Information values come from the device, so they are quoted like device texts.
  for (const NamedValue& v : settings.information()) out << v.name << '=' << quotedDeviceText(informationText(v)) << '\n';
  // Disabled values still print, tagged after the value, so the lines list every described value.
  for (const auto& [v, d] : settings.describedValues())
    out << v.name << '=' << lineText(v, d, options) << (v.enabled ? "" : "  (disabled)") << '\n';
}

nlohmann::ordered_json jsonValue(const NamedValue& v, const ValueDescription& d, const PrintOptions& options) {
  nlohmann::ordered_json value = {{"name", v.name}};
  if (masked(d, options)) {
    value["value"] = kMasked;
    // "hidden" marks the placeholder, so that giving this document back to set skips the entry
    // instead of writing the asterisks.
    value["hidden"] = true;
  } else {
    const auto typed = typedJson(v.value, d);
    // A list value: its identifier and its text side by side.
    if (typed.is_object()) {
      value.update(typed);
    } else {
      value["value"] = typed;
    }
  }
  value["enabled"] = v.enabled;
  return value;
}

void printJson(std::ostream& out, const DeviceSettings& settings, const PrintOptions& options) {
  nlohmann::ordered_json info = nlohmann::ordered_json::object();
  for (const NamedValue& v : settings.information())
    info[v.name.substr(v.name.find('.') + 1)] = jsonDeviceText(informationText(v));
  nlohmann::ordered_json values = nlohmann::ordered_json::array();
  for (const auto& [v, d] : settings.describedValues()) values.push_back(jsonValue(v, d, options));
  const nlohmann::ordered_json doc = {{"info", info}, {"values", values}};
  // Indented by two spaces; the "info" object comes before "values" because ordered_json keeps
  // insertion order.
  out << doc.dump(2) << '\n';
}

}  // namespace

void printSettings(std::ostream& out, const DeviceSettings& settings, const PrintOptions& options) {
  if (options.json)
    printJson(out, settings, options);
  else
    printLines(out, settings, options);
}

void printOutcomes(std::ostream& stream, const OperationReport& report) {
  for (const BlockOutcome& o : report.outcomes) {
    stream << blockName(o.block) << ": " << outcomeText(o.outcome);
    if (o.issue) stream << " (" << o.issue->warning << ")";
    stream << '\n';
  }
}

}  // namespace tavrik::cli
