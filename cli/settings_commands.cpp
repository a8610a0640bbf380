#include "cli/settings_commands.h"

#include <optional>

#include "cli/cli.h"
#include "cli/settings_printer.h"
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
    if (!settings.knows(a.name)) return "unknown setting " + a.name + " for this device (see docs/cli.md)";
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

int show(DeviceSettings& settings, const SettingsCommand& command, const CommandIo& io) {
  if (!readAll(settings, io.err)) return kExitNoAnswer;
  printSettings(io.out, settings, {command.json, command.showSecrets});
  return kExitOk;
}

int set(DeviceSettings& settings, const SettingsCommand& command, const CommandIo& io) {
  std::vector<Assignment> assignments;
  if (const auto problem = parseAssignments(settings, command.assignments, assignments)) {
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
