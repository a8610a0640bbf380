#pragma once
// The one printer of a device's settings for every family: the
// information and the named values as NAME=VALUE lines or as JSON. The
// device's texts go through the device-text codec (escaped in lines,
// Latin-1 in JSON); keys and passphrases print masked unless asked for.
#include <ostream>

#include "settings/device_settings.h"
#include "settings/operation_report.h"

namespace tavrik::cli {

struct PrintOptions {
  bool json = false;
  bool showSecrets = false;
};

void printSettings(std::ostream& out, const DeviceSettings& settings, const PrintOptions& options);

// One line per block handled: "network: ok", "ports1: invalid (warning)".
void printOutcomes(std::ostream& stream, const OperationReport& report);

}  // namespace tavrik::cli
