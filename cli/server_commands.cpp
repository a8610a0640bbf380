/*
 * Runs show, set and default for serial device servers and Wi-Fi modules. The device goes into a
 * one-row DeviceTable with that row selected, and a WifiModuleModel or ServerOptionsModel is built
 * on it by family. show reads everything, then prints the Basic Information and the named values
 * as NAME=VALUE lines or as JSON, masking secret values unless showSecrets is set. set checks
 * every name before any exchange, then reads, sets and applies the changes. default exists only
 * for Wi-Fi modules.
 */
#include "cli/server_commands.h"

#include <nlohmann/json.hpp>

#include "cli/cli.h"
#include "core/catalogue.h"
#include "core/device_table.h"
#include "servers/server_values.h"

namespace tavrik::cli {

namespace {

// Printed in place of any value that isSecretValue flags, in both text and JSON.
constexpr const char* kMasked = "********";

using InfoFields = std::vector<std::pair<std::string, std::string>>;

// What show prints of a family: the Basic Information and the named values.
struct Shown {
  InfoFields info;
  std::vector<NamedValue> values;
};

DeviceTable tableOf(const SummaryInfo& device) {
  DeviceTable table;
  table.append(device);
  table.setSelectedIndex(0);
  return table;
}

bool isWifiModule(const SummaryInfo& device) { return familyFor(device.typeCode()) == ConfigFamily::WifiModule; }

void printOutcomes(std::ostream& stream, const OperationReport& report) {
  for (const BlockOutcome& o : report.outcomes) stream << blockName(o.block) << ": " << outcomeText(o.outcome) << '\n';
}

// True when every block was read. Otherwise it prints the failure and then the outcome of each
// block to err.
bool readAll(const OperationReport& report, std::ostream& err) {
  if (!report.failed()) return true;
  err << "tavrik-cli: reading the device failed\n";
  printOutcomes(err, report);
  return false;
}

// Fields keep a fixed order: hardware, firmware, module name, serial number (only when
// withSerial), LAN MAC, WLAN MAC. Serial servers pass true, Wi-Fi modules false.
InfoFields infoOf(const DeviceInfo& info, bool withSerial) {
  InfoFields fields{{"hardware_version", info.hardwareVersion},
                    {"firmware_version", info.firmwareVersion},
                    {"module_name", info.moduleName}};
  if (withSerial) fields.emplace_back("serial_number", info.serialText);
  fields.emplace_back("lan_mac", info.nodeAMac);
  fields.emplace_back("wlan_mac", info.nodeBMac);
  return fields;
}

void print(const Shown& shown, const ServerCommand& command, std::ostream& out) {
  auto valueOf = [&command](const NamedValue& v) {
    return isSecretValue(v.name) && !command.showSecrets ? std::string(kMasked) : v.value;
  };
  // Text output prints lines like "info.firmware_version=..." then "name=value", with "
  // (disabled)" after disabled values.
  if (!command.json) {
    for (const auto& [name, value] : shown.info) out << "info." << name << '=' << value << '\n';
    for (const NamedValue& v : shown.values)
      out << v.name << '=' << valueOf(v) << (v.enabled ? "" : "  (disabled)") << '\n';
    return;
  }
  nlohmann::ordered_json info = nlohmann::ordered_json::object();
  for (const auto& [name, value] : shown.info) info[name] = value;
  nlohmann::ordered_json values = nlohmann::ordered_json::array();
  for (const NamedValue& v : shown.values)
    values.push_back({{"name", v.name}, {"value", valueOf(v)}, {"enabled", v.enabled}});
  const nlohmann::ordered_json doc = {{"info", info}, {"values", values}};
  // Device texts are 8-bit and need not be UTF-8: replace what is not.
  out << doc.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
}

// The first assignment that is not NAME=VALUE with a known name, as a message.
template <class Known>
std::optional<std::string> checkNames(const std::vector<std::string>& assignments, Known known) {
  for (const std::string& assignment : assignments) {
    // Splits at the first '=', so a value may itself contain '='. "=x" asks known about an empty
    // name. Only the first bad assignment is reported.
    const std::size_t equals = assignment.find('=');
    if (equals == std::string::npos) return assignment + " is not NAME=VALUE";
    const std::string name = assignment.substr(0, equals);
    if (!known(name)) return "unknown setting " + name + " for this device (see docs/cli.md)";
  }
  return std::nullopt;
}

// Reads, sets the assignments and writes what changed; Model is one of the
// two dialog models.
template <class Model, class Known, class SetValues>
int setValues(Model& model, const ServerCommand& command, Known known, SetValues setAll, const NodeCommandIo& io) {
  // Names are checked before open, so a mistyped name costs no exchange.
  if (const auto problem = checkNames(command.assignments, known)) {
    io.err << "tavrik-cli: " << *problem << '\n';
    return kExitUsage;
  }
  if (!readAll(model.open(), io.err)) return kExitNoAnswer;
  // setAll may refuse a value after the read; nothing has been written at that point.
  if (const auto problem = setAll(model, command.assignments)) {
    io.err << "tavrik-cli: " << *problem << "; nothing written\n";
    return kExitUsage;
  }
  const OperationReport report = model.ApplyChanges();
  // An empty report means no value differed from what was read.
  if (report.outcomes.empty()) io.out << "nothing changed; nothing written\n";
  printOutcomes(io.out, report);
  return report.failed() ? kExitNoAnswer : kExitOk;
}

int runWifiModule(const ServerCommand& command, const DeviceTable& table, Transport& transport,
                  const NodeCommandIo& io) {
  WifiModuleModel model(transport, table);
  if (command.command == "default") {
    // Restores defaults without reading the device first.
    const OperationReport report = model.restoreDefaults();
    printOutcomes(io.out, report);
    return report.failed() ? kExitNoAnswer : kExitOk;
  }
  if (command.command == "set") return setValues(model, command, hasWifiModuleValue, setWifiModuleValues, io);
  if (!readAll(model.open(), io.err)) return kExitNoAnswer;
  print({infoOf(model.info(), false), listWifiModuleValues(model)}, command, io.out);
  return kExitOk;
}

int runSerialServer(const ServerCommand& command, const DeviceTable& table, Transport& transport,
                    const NodeCommandIo& io) {
  if (command.command == "default") {
    // Refused before any model is built, so nothing reaches the device.
    io.err << "tavrik-cli: a serial device server has no factory-settings command; nothing sent\n";
    return kExitUsage;
  }
  ServerOptionsModel model(transport, table);
  if (command.command == "set") return setValues(model, command, hasServerValue, setServerValues, io);
  if (!readAll(model.open(), io.err)) return kExitNoAnswer;
  print({infoOf(model.info(), true), listServerValues(model)}, command, io.out);
  return kExitOk;
}

}  // namespace

bool isServerDevice(const SummaryInfo& device) {
  const ConfigFamily family = familyFor(device.typeCode());
  return family == ConfigFamily::SerialServer || family == ConfigFamily::WifiModule;
}

int runServerCommand(const ServerCommand& command, const SummaryInfo& device, Transport& transport,
                     const NodeCommandIo& io) {
  const DeviceTable table = tableOf(device);
  // Every device that is not a Wi-Fi module takes the serial-server path.
  if (isWifiModule(device)) return runWifiModule(command, table, transport, io);
  return runSerialServer(command, table, transport, io);
}

}  // namespace tavrik::cli
