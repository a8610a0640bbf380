#include "cli/settings_printer.h"

#include <nlohmann/json.hpp>

#include "settings/device_text.h"

namespace tavrik::cli {

namespace {

constexpr const char* kMasked = "********";

struct Shown {
  std::string name;
  std::string value;  // UTF-8 for JSON; for lines see lineText
  bool deviceText;
  bool enabled;
};

std::vector<Shown> valuesOf(const DeviceSettings& settings, const PrintOptions& options) {
  std::vector<Shown> shown;
  for (const auto& [v, description] : settings.describedValues()) {
    const bool masked = description.kind == ValueKind::Secret && !options.showSecrets;
    shown.push_back({v.name, masked ? kMasked : v.value, !masked && isDeviceTextKind(description.kind), v.enabled});
  }
  return shown;
}

// A device text escaped so that it cannot forge a line; the program's own
// texts (list entries, numbers, addresses) hold no control character.
std::string lineText(const std::string& value, bool deviceText) {
  return deviceText ? quotedDeviceText(value) : value;
}

nlohmann::ordered_json jsonText(const std::string& value, bool deviceText) {
  return deviceText ? jsonDeviceText(value) : value;
}

void printLines(std::ostream& out, const DeviceSettings& settings, const PrintOptions& options) {
  for (const NamedValue& v : settings.information()) out << v.name << '=' << quotedDeviceText(v.value) << '\n';
  for (const Shown& v : valuesOf(settings, options))
    out << v.name << '=' << lineText(v.value, v.deviceText) << (v.enabled ? "" : "  (disabled)") << '\n';
}

void printJson(std::ostream& out, const DeviceSettings& settings, const PrintOptions& options) {
  nlohmann::ordered_json info = nlohmann::ordered_json::object();
  for (const NamedValue& v : settings.information()) info[v.name.substr(v.name.find('.') + 1)] = jsonDeviceText(v.value);
  nlohmann::ordered_json values = nlohmann::ordered_json::array();
  for (const Shown& v : valuesOf(settings, options))
    values.push_back({{"name", v.name}, {"value", jsonText(v.value, v.deviceText)}, {"enabled", v.enabled}});
  const nlohmann::ordered_json doc = {{"info", info}, {"values", values}};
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
