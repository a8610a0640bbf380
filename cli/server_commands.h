#pragma once
// show, set and default for the serial device servers (every type code no
// other family claims) and the Wi-Fi module, through the same dialog models
// the window uses: read on opening, values by name, and Apply writing only
// the blocks that changed.
#include <ostream>
#include <string>
#include <vector>

#include "cli/node_commands.h"
#include "core/summary_info.h"
#include "core/transport.h"

namespace tavrik::cli {

struct ServerCommand {
  std::string command;                   // "show", "set" or "default"
  bool json = false;                     // show: JSON instead of NAME=VALUE lines
  bool showSecrets = false;              // show: print keys and passphrases
  std::vector<std::string> assignments;  // set: NAME=VALUE
};

// Whether the device's type code opens the serial device server or the
// Wi-Fi module rather than a DMX node family.
bool isServerDevice(const SummaryInfo& device);

// Runs the command and returns the exit status: 0 success, 1 a read or a
// write failed, 2 a refused assignment or a command the family lacks
// ("default" on a serial device server). Keys and passphrases print as
// "********" unless showSecrets is set.
int runServerCommand(const ServerCommand& command, const SummaryInfo& device, Transport& transport,
                     const NodeCommandIo& io);

}  // namespace tavrik::cli
