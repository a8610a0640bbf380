#pragma once
// show, set and default for every family, through the device-settings
// interface the window and the site file use: read on opening, values by
// name under the model's rules, and Apply writing only the blocks that
// changed.
#include <ostream>
#include <string>
#include <vector>

#include "core/summary_info.h"
#include "core/transport.h"

namespace tavrik::cli {

struct SettingsCommand {
  std::string command;                   // "show", "set" or "default"
  bool json = false;                     // show: JSON instead of NAME=VALUE lines
  bool showSecrets = false;              // show: print keys and passphrases
  std::vector<std::string> assignments;  // set: NAME=VALUE
  std::string valuesFile;                // set --values: what show --json printed, set before the assignments
};

struct CommandIo {
  std::ostream& out;
  std::ostream& err;
};

// Runs the command and returns the exit status: 0 success (warnings go to
// err), 1 a read or a write failed, 2 a refused assignment (nothing
// written) or a command the family lacks ("default" on a serial device
// server, nothing sent).
int runSettingsCommand(const SettingsCommand& command, const SummaryInfo& device, Transport& transport,
                       const CommandIo& io);

}  // namespace tavrik::cli
