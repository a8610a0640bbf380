#include "cli/settings_commands.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "cli/cli.h"
#include "cli/settings_printer.h"
#include "cli/typed_value.h"
#include "core/file_read.h"
#include "factory/device_settings_factory.h"
#include "settings/device_text.h"

namespace tavrik::cli {

namespace {

struct Assignment {
  std::string name;
  std::string value;  // device text as Latin-1 bytes; else as typed
};

// Runs the read chain; false (with the outcomes on err) when a read failed.
bool readAll(DeviceSettings& settings, std::ostream& err) {
  const OperationReport report = settings.read();
  if (!report.failed()) return true;
  err << "tavrik-cli: reading the device failed\n";
  printOutcomes(err, report);
  return false;
}

// Each NAME=VALUE with a name the family knows and its value in the form
// the model takes (a device text typed as UTF-8 or quoted becomes its
// Latin-1 bytes); else the message for the first that is not, and nothing
// is sent.
std::optional<std::string> parseAssignments(const DeviceSettings& settings, const std::vector<std::string>& typed,
                                            std::vector<Assignment>& out) {
  for (const std::string& assignment : typed) {
    const std::size_t equals = assignment.find('=');
    if (equals == std::string::npos) return assignment + " is not NAME=VALUE";
    Assignment a{assignment.substr(0, equals), assignment.substr(equals + 1)};
    if (!settings.knows(a.name)) return "unknown setting " + a.name + " for this device (see tavrik-cli names)";
    if (settings.isDeviceText(a.name)) {
      std::string problem;
      const auto bytes = deviceTextFromTyped(a.value, &problem);
      if (!bytes) return a.name + ": " + problem + "; nothing written";
      a.value = *bytes;
    }
    out.push_back(std::move(a));
  }
  return std::nullopt;
}

constexpr std::size_t kMaxValuesFileBytes = std::size_t{4} << 20;

// One value of a show --json document as an assignment; nothing for a value
// that cannot be set now (greyed out, hidden, off its list), so that giving
// back what show printed changes nothing.
std::optional<std::string> takeJsonValue(const DeviceSettings& settings, const nlohmann::json& v,
                                         std::vector<Assignment>& out) {
  if (!v.is_object() || !v.contains("name") || !v["name"].is_string() || !v.contains("value"))
    return "each value needs a \"name\" and a \"value\"";
  const std::string name = v["name"].get<std::string>();
  const auto flag = [&v](const char* key) { return v.contains(key) && v[key].is_boolean() && v[key].get<bool>(); };
  if ((v.contains("enabled") && !flag("enabled")) || flag("hidden")) return std::nullopt;
  const auto description = settings.description(name);
  if (!settings.knows(name) || !description) return "unknown setting " + name + " for this device (see tavrik-cli names)";
  std::string problem;
  const auto value = valueFromJson(v, *description, &problem);
  if (!problem.empty()) return name + ": " + problem;
  if (value) out.push_back({name, *value});
  return std::nullopt;
}

// The values of a document that show --json printed, in its order.
std::optional<std::string> parseValuesFile(const DeviceSettings& settings, const std::string& path,
                                           std::vector<Assignment>& out) {
  const FileRead read = readRegularFile(path, kMaxValuesFileBytes);
  if (read.status != FileReadStatus::Ok) return path + ": " + fileReadText(read, kMaxValuesFileBytes);
  const nlohmann::json doc = nlohmann::json::parse(read.bytes, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("values") || !doc["values"].is_array())
    return path + ": not what show --json prints (an object with a \"values\" list)";
  for (const nlohmann::json& v : doc["values"]) {
    if (const auto problem = takeJsonValue(settings, v, out)) return path + ": " + *problem;
  }
  return std::nullopt;
}

int show(DeviceSettings& settings, const SettingsCommand& command, const CommandIo& io) {
  if (!readAll(settings, io.err)) return kExitNoAnswer;
  printSettings(io.out, settings, {command.json, command.showSecrets});
  return kExitOk;
}

int set(DeviceSettings& settings, const SettingsCommand& command, const CommandIo& io) {
  std::vector<Assignment> assignments;
  auto problem = command.valuesFile.empty() ? std::nullopt : parseValuesFile(settings, command.valuesFile, assignments);
  if (!problem) problem = parseAssignments(settings, command.assignments, assignments);
  if (problem) {
    io.err << "tavrik-cli: " << *problem << '\n';
    return kExitUsage;
  }
  if (!readAll(settings, io.err)) return kExitNoAnswer;
  for (const Assignment& a : assignments) {
    if (const auto refusal = settings.set(a.name, a.value)) {
      io.err << "tavrik-cli: " << *refusal << "; nothing written\n";
      return kExitUsage;
    }
  }
  // A value the device holds may be one a page refuses: nothing goes out then.
  if (const ApplyPreview preview = settings.preview(); !preview.refusal.empty()) {
    io.err << "tavrik-cli: " << preview.refusal << "\ntavrik-cli: nothing written\n";
    return kExitUsage;
  }
  for (const std::string& warning : settings.warnings()) io.err << "tavrik-cli: warning: " << warning << '\n';
  const OperationReport report = settings.apply();
  if (report.outcomes.empty()) io.out << "nothing changed; nothing written\n";
  printOutcomes(io.out, report);
  return report.failed() ? kExitNoAnswer : kExitOk;
}

int restoreDefaults(DeviceSettings& settings, const CommandIo& io) {
  if (!settings.hasRestoreDefaults()) {
    io.err << "tavrik-cli: a serial device server has no factory-settings command; nothing sent\n";
    return kExitUsage;
  }
  const OperationReport report = settings.restoreDefaults();
  printOutcomes(io.out, report);
  return report.failed() ? kExitNoAnswer : kExitOk;
}

}  // namespace

int runSettingsCommand(const SettingsCommand& command, const SummaryInfo& device, Transport& transport,
                       const CommandIo& io) {
  const auto settings = makeDeviceSettings(device, transport);
  if (command.command == "show") return show(*settings, command, io);
  if (command.command == "set") return set(*settings, command, io);
  return restoreDefaults(*settings, io);
}

}  // namespace tavrik::cli
