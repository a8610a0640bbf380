/*
 * Drives the window's NodeOptionsModel from the command line for one device. The device is put
 * alone and selected in a fresh DeviceTable, its family is found from its type code, and the model
 * is opened (reads), edited by page-value names and written with ApplyChanges. showNode reads and
 * prints; setNode checks names and converts values before any exchange, then reads, sets and
 * writes; restoreNodeDefaults sends without reading. An unknown family or bad input gives the
 * usage status, a failed exchange the no-answer status.
 */
#include "cli/node_commands.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "cli/cli.h"
#include "settings/device_text.h"
#include "core/catalogue.h"
#include "core/device_table.h"
#include "nodes/node_family.h"
#include "nodes/node_options_model.h"
#include "nodes/page_values.h"

namespace tavrik::cli {

namespace {

// A one-entry device table with the device selected, as the device list
// leaves it when a dialog opens.
DeviceTable tableOf(const SummaryInfo& device) {
  DeviceTable table;
  table.append(device);
  table.setSelectedIndex(0);
  return table;
}

// The device's node family, or nullptr with a message.
const NodeFamily* nodeFamilyOf(const SummaryInfo& device, std::ostream& err) {
  const NodeFamily* family = findNodeFamily(device.typeCode());
  if (!family) {
    char code[11];
    // Formats the code as 0x plus eight upper-case hex digits, e.g. 0x90000008; the buffer holds
    // those ten characters and the terminator.
    std::snprintf(code, sizeof code, "0x%08X", device.typeCode());
    const std::string model = modelName(device.typeCode());
    // The model name is added in parentheses only when the catalogue knows one.
    err << "tavrik-cli: device type " << code << (model.empty() ? "" : " (" + model + ")")
        << " has no node settings; show, set and default handle the DMX node families\n";
  }
  return family;
}

void printOutcomes(std::ostream& stream, const OperationReport& report) {
  for (const BlockOutcome& o : report.outcomes) {
    stream << blockName(o.block) << ": " << outcomeText(o.outcome);
    // A block's warning is appended only when that outcome carries an issue.
    if (o.issue) stream << " (" << o.issue->warning << ")";
    stream << '\n';
  }
}

// A page failed validation at ApplyChanges (a value the device holds, say),
// so nothing was written: name each setting as `set` would take it.
void printRefusal(std::ostream& err, const NodeOptionsModel& model, const OperationReport& report) {
  for (const BlockOutcome& o : report.outcomes) {
    // Only Invalid outcomes that carry an issue name a setting; other blocks of the report are
    // skipped.
    if (o.outcome != Outcome::Invalid || !o.issue) continue;
    err << "tavrik-cli: " << settingNameOf(model, o.page - 1, *o.issue) << ": " << o.issue->problem << '\n';
  }
  err << "tavrik-cli: nothing written\n";
}

// Runs the read chain; false (with the outcomes on err) when a read failed.
bool readAll(NodeOptionsModel& model, std::ostream& err) {
  const OperationReport report = model.open();
  // When the report says failed, the caller stops before printing or writing anything.
  if (!report.failed()) return true;
  err << "tavrik-cli: reading the device failed\n";
  printOutcomes(err, report);
  return false;
}

std::vector<std::pair<std::string, std::string>> infoFields(const NodeOptionsModel& model) {
  const BasicInfoPanel& panel = model.basicInfo();
  std::vector<std::pair<std::string, std::string>> fields = {
      {"info.hardware_version", panel.info.hardwareVersion},
      {"info.firmware_version", panel.info.firmwareVersion},
      {"info.module_name", panel.info.moduleName},
      {"info.nodeA_mac", panel.info.nodeAMac},
  };
  // Node B's MAC is listed only when the panel shows it; otherwise four info fields are printed.
  if (panel.nodeBMacVisible) fields.emplace_back("info.nodeB_mac", panel.info.nodeBMac);
  return fields;
}

void printValuesText(std::ostream& out, const NodeOptionsModel& model) {
  for (const auto& [name, value] : infoFields(model)) out << name << '=' << quotedDeviceText(value) << '\n';
  for (const NamedValue& v : listPageValues(model)) {
    // Disabled values are still printed, marked after two spaces.
    out << v.name << '=' << quotedDeviceText(v.value) << (v.enabled ? "" : "  (disabled)") << '\n';
  }
}

void printValuesJson(std::ostream& out, const NodeOptionsModel& model) {
  nlohmann::ordered_json info = nlohmann::ordered_json::object();
  for (const auto& [name, value] : infoFields(model))
    info[name.substr(name.find('.') + 1)] = jsonDeviceText(value);
  nlohmann::ordered_json values = nlohmann::ordered_json::array();
  for (const NamedValue& v : listPageValues(model)) {
    values.push_back({{"name", v.name}, {"value", jsonDeviceText(v.value)}, {"enabled", v.enabled}});
  }
  const nlohmann::ordered_json doc = {{"info", info}, {"values", values}};
  out << doc.dump(2) << '\n';
}

// The first assignment that is not NAME=VALUE with a name the family
// knows, as a message; nullopt when all are.
std::optional<std::string> checkNames(const NodeOptionsModel& model, const std::vector<std::string>& assignments) {
  for (const std::string& assignment : assignments) {
    const std::size_t equals = assignment.find('=');
    if (equals == std::string::npos) return assignment + " is not NAME=VALUE";
    const std::string name = assignment.substr(0, equals);
    // The name is checked against the model before it is read, so an unknown name stops setNode
    // before any exchange.
    if (!getPageValue(model, name)) return "unknown setting " + name + " for this device (see docs/cli.md)";
  }
  return std::nullopt;
}

// The typed values as device bytes (see device_text.h), or a message
// naming the setting whose value cannot be.
std::optional<std::string> toDeviceText(std::vector<std::string>& assignments) {
  for (std::string& assignment : assignments) {
    const std::size_t equals = assignment.find('=');
    std::string problem;
    // Everything after the first '=' is the typed value, so a value may itself hold '=':
    // "name=a=b" gives the value "a=b".
    const auto bytes = deviceTextFromTyped(std::string_view(assignment).substr(equals + 1), &problem);
    if (!bytes) return assignment.substr(0, equals) + ": " + problem;
    // The assignment is rewritten in place as NAME=bytes, the form setPageValues receives.
    assignment.replace(equals + 1, std::string::npos, *bytes);
  }
  return std::nullopt;
}

}  // namespace

int showNode(const SummaryInfo& device, Transport& transport, bool json, const NodeCommandIo& io) {
  const NodeFamily* family = nodeFamilyOf(device, io.err);
  if (!family) return kExitUsage;
  const DeviceTable table = tableOf(device);
  NodeOptionsModel model(*family, transport, table);
  if (!readAll(model, io.err)) return kExitNoAnswer;
  if (json) {
    printValuesJson(io.out, model);
  } else {
    printValuesText(io.out, model);
  }
  return kExitOk;
}

int setNode(const SummaryInfo& device, Transport& transport, const std::vector<std::string>& assignments,
            const NodeCommandIo& io) {
  const NodeFamily* family = nodeFamilyOf(device, io.err);
  if (!family) return kExitUsage;
  const DeviceTable table = tableOf(device);
  NodeOptionsModel model(*family, transport, table);
  // Names and values are both checked locally first, so a bad command line sends nothing to the
  // device.
  if (const auto problem = checkNames(model, assignments)) {
    io.err << "tavrik-cli: " << *problem << '\n';
    return kExitUsage;
  }
  // A copy, since toDeviceText rewrites each entry and assignments is const.
  std::vector<std::string> values = assignments;
  if (const auto problem = toDeviceText(values)) {
    io.err << "tavrik-cli: " << *problem << "; nothing written\n";
    return kExitUsage;
  }
  if (!readAll(model, io.err)) return kExitNoAnswer;
  // Assignments are applied in order on the values just read; a refusal here also leaves the
  // device unwritten.
  if (const auto problem = setPageValues(model, values)) {
    io.err << "tavrik-cli: " << *problem << "; nothing written\n";
    return kExitUsage;
  }
  const OperationReport report = model.ApplyChanges();
  // refused() is tested before failed(): validation stopping the write exits with the usage
  // status, not no-answer.
  if (report.refused()) {
    printRefusal(io.err, model, report);
    return kExitUsage;
  }
  // No outcomes means ApplyChanges found no changed block to write.
  if (report.outcomes.empty()) io.out << "nothing changed; nothing written\n";
  printOutcomes(io.out, report);
  return report.failed() ? kExitNoAnswer : kExitOk;
}

int restoreNodeDefaults(const SummaryInfo& device, Transport& transport, const NodeCommandIo& io) {
  const NodeFamily* family = nodeFamilyOf(device, io.err);
  if (!family) return kExitUsage;
  const DeviceTable table = tableOf(device);
  NodeOptionsModel model(*family, transport, table);
  // No read comes first; the outcomes print to out whether or not the restore failed.
  const OperationReport report = model.restoreDefaults();
  printOutcomes(io.out, report);
  return report.failed() ? kExitNoAnswer : kExitOk;
}

}  // namespace tavrik::cli
