#pragma once
// Every command of tavrik-cli with its own usage and help, in one table:
// the general usage lists them, `COMMAND --help` prints one, and a usage
// error prints the usage of the command at fault. A new command is a new
// row here.
#include <span>
#include <string>
#include <string_view>

namespace tavrik::cli {

struct CommandHelp {
  std::string_view name;      // "search"
  std::string_view synopsis;  // "search [--seconds N] [--json]": what follows the link options
  std::string_view summary;   // one line: what it does
  std::string_view details;   // its options, one a line, then an example
  bool linkOptions = true;    // false: the command talks to no device by UDP (comport)
};

std::span<const CommandHelp> commandHelps();

// The row of that command, or nullptr.
const CommandHelp* findCommandHelp(std::string_view name);

// The general usage: the link options and every command's synopsis.
std::string usageText();

// One command's help: its usage line, summary, options and example.
std::string commandHelpText(const CommandHelp& command);

// The usage line of one command, printed with a usage error.
std::string commandUsageLine(const CommandHelp& command);

}  // namespace tavrik::cli
