#pragma once
// tavrik-cli firmware: broadcasts a customer firmware file with the same
// packets and the same sender as the window's upgrade dialog, for a number
// of whole cycles through the file or a number of seconds.
#include <ostream>

#include "cli/cli_args.h"

namespace tavrik::cli {

// Sends args.firmwareFile from each of interfaces. Returns kExitOk once
// the cycles (or seconds) have gone out; kExitUsage, with nothing sent, for
// no key, a malformed key, or an empty, unreadable or too large file;
// kExitNoAnswer when no socket can be opened.
int runFirmwareCommand(const CliArgs& args, const std::vector<std::string>& interfaces, std::ostream& out,
                       std::ostream& err);

}  // namespace tavrik::cli
