/*
 * Holds the help table of every command and builds usage and help text from it. Each CommandHelp
 * row gives a name, synopsis, summary and details. Only the comport row sets a fifth field, to
 * false, which drops the link options from its text. findCommandHelp is also how the parser
 * recognizes command words, so a row in this table decides whether a word is accepted as a
 * command. commandHelpText joins the usage line, summary and details, then adds the device section
 * when the synopsis names the key-or-MAC choice and the link options unless the row turns them
 * off.
 */
#include "cli/command_help.h"

#include <algorithm>
#include <array>

namespace tavrik::cli {

namespace {

// The prefix for commands that take link options; commandUsageLine uses a shorter prefix without
// "[LINK OPTIONS]" for the rest.
constexpr std::string_view kProgram = "usage: tavrik-cli [LINK OPTIONS] ";

// The defaults in parentheses are literal text, not read from any setting, so changing a default
// means editing this text too.
constexpr std::string_view kLinkOptions =
    "link options (before or after the command):\n"
    "  --interface ADDR     send from this local IPv4 address (repeatable; default: every local address)\n"
    "  --broadcast ADDR     the search's broadcast address (255.255.255.255)\n"
    "  --device-port N      the devices' port (63879)\n"
    "  --search-port N      the local port searches listen on (8004; 0: any)\n"
    "  --firmware-port N    the firmware port (1698)\n"
    "  --demo               talk to a built-in simulated fleet on loopback\n";

// Appended only to commands that takesDevice picks out by their synopsis; the "(2)" matches the
// lookup time runCli uses.
constexpr std::string_view kDeviceOptions =
    "  --key HEX            the device by its 24-hex-digit key\n"
    "  --mac MAC            the device by its MAC (AA:BB:CC:DD:EE:FF or AA-BB-CC-DD-EE-FF), found by a search\n"
    "  --seconds N          with --mac: how long the search lasts (2)\n";

// The size, 13, must equal the number of rows below. The row order is the order usageText lists
// the commands in, and each name is the word the dispatcher compares against. Synopses are printed
// as given and are also searched by takesDevice, so their wording affects which sections a
// command's help gets.
constexpr std::array<CommandHelp, 13> kCommands{{
    {"search", "search [--seconds N] [--json]", "search for devices and list what answered",
     "  --seconds N          how long the search lasts (5)\n"
     "  --json               one JSON object per device\n"
     "example: tavrik-cli search --seconds 3 --json\n"},
    {"query", "query (--key HEX | --mac MAC) [--json]", "ask one device for its record",
     "  --key, --mac, --seconds   the device (see below)\n"
     "  --json               the record as JSON\n"
     "example: tavrik-cli query --mac 00:1A:2B:3C:4D:5E\n"},
    {"show", "show (--key HEX | --mac MAC) [--json] [--show-secrets]",
     "read a device's settings and print every value by name",
     "  --json               typed JSON: numbers, true/false, list identifiers with their text\n"
     "  --show-secrets       print keys and passphrases instead of ********\n"
     "example: tavrik-cli show --mac 00:1A:2B:3C:4D:5E --json\n"},
    {"set", "set (--key HEX | --mac MAC) [--values FILE] NAME=VALUE...",
     "change values by name and write the blocks that changed",
     "  NAME=VALUE           a name from `tavrik-cli names`; a list value by its identifier or its text,\n"
     "                       a check box on/off (or true/false), numbers in decimal\n"
     "  --values FILE        first set every value of a file that show --json wrote (greyed-out and\n"
     "                       hidden values are left as they are)\n"
     "example: tavrik-cli set --mac 00:1A:2B:3C:4D:5E basic.ip_type=custom basic.nodeA.ip=10.0.0.20\n"},
    {"default", "default (--key HEX | --mac MAC)", "restore a node's or the Wi-Fi module's factory settings",
     "example: tavrik-cli default --key 080000905a04025456000004\n"},
    {"names", "names [--type MODEL] [--json]",
     "list every setting name of a family with its type and its range or list identifiers (no device needed)",
     "  --type MODEL         one family, by model name (Pavo-DMX8) or type code (0x90000008); default: every family\n"
     "  --json               as JSON\n"
     "example: tavrik-cli names --type SORREL-10\n"},
    {"firmware", "firmware FILE [--cycles N | --seconds N] [--rate N] [--firmware-key HEX]",
     "broadcast a customer firmware file to the firmware port",
     "  --cycles N           whole cycles to send (1)\n"
     "  --seconds N          send for N seconds instead\n"
     "  --rate N             at most N packets a second from each interface (10000; 0: no pace;\n"
     "                       else the Firmware/PacketsPerSecond setting)\n"
     "  --firmware-key HEX   32 hex digits; else TAVRIK_FIRMWARE_KEY, else Firmware/PacketKey\n"
     "example: tavrik-cli firmware update.bin --cycles 2\n"},
    {"comport", "comport open --ip ADDR --port N [--link PATH]",
     "a pseudo-terminal bridged to a device server's TCP port",
     "  --ip ADDR            the device server's address\n"
     "  --port N             its TCP port\n"
     "  --link PATH          also make PATH a link to the pseudo-terminal\n"
     "example: tavrik-cli comport open --ip 192.168.1.20 --port 4001 --link /tmp/ttyRig\n",
     false},
    {"export", "export FILE [--settings [--with-secrets]] [--partial] [--seconds N]",
     "search and write the device list (and every device's settings) to a site file",
     "  --settings           read and write every device's settings too\n"
     "  --with-secrets       with --settings: keys and passphrases too\n"
     "  --partial            write even when a device could not be read whole\n"
     "  --seconds N          how long the search lasts (5)\n"
     "example: tavrik-cli export rig.json --settings\n"},
    {"import", "import FILE [--json] [--seconds N]",
     "search and compare what answers with a site file; exit 1 when they differ",
     "  --json               the differences as JSON\n"
     "  --seconds N          how long the search lasts (5)\n"
     "exit status: 0 the rig matches the file, 1 it differs, 2 a bad file or command line\n"
     "example: tavrik-cli import rig.json\n"},
    {"restore", "restore (--key HEX | --mac MAC) FILE [--from MAC] [--dry-run | --yes] [--keep-identity=yes|no]",
     "show what a site file's settings change on a device, write them with --yes",
     "  --from MAC           the file's device to take the settings from (default: the same MAC)\n"
     "  --dry-run            only show the changes\n"
     "  --yes                write them\n"
     "  --keep-identity=yes|no  keep the target's name and addresses (yes)\n"
     "example: tavrik-cli restore --mac 00:1A:2B:3C:4D:5E rig.json --yes\n"},
    {"address",
     "address [--type MODEL]... [--match TEXT] [--order ip|mac|name|list] [--ip FIRST [--mask M] [--gateway G]] "
     "[--universe FIRST] [--name PATTERN] (--dry-run | --yes) [--allow-conflicts] [--json]",
     "search, plan addresses, universes and names in a row, and write them with --yes",
     "  --type MODEL         only devices of this model (repeatable)\n"
     "  --match TEXT         only devices whose name or description holds TEXT\n"
     "  --order ip|mac|name|list  the order the plan numbers devices in (list: the search's order)\n"
     "  --ip FIRST           addresses in a row from FIRST; --mask M (255.255.255.0), --gateway G\n"
     "  --universe FIRST     consecutive universes from FIRST, as many per device as it has outputs\n"
     "  --name PATTERN       names from a pattern: {n} position (from 1), {n:02} padded, {type}, {old}\n"
     "  --dry-run            only print the plan\n"
     "  --yes                write it, device after device\n"
     "  --allow-conflicts    write a plan that has conflicts\n"
     "  --json               the plan and the outcomes as JSON\n"
     "  --seconds N          how long the search lasts (5)\n"
     "exit status: 0 written (or planned), 1 a device failed (the others written), 2 conflicts or a bad command line\n"
     "example: tavrik-cli address --type Pavo-DMX8 --ip 10.0.0.11 --universe 1 --name 'truss {n:02}' --yes\n"},
    {"apply", "apply PLAN.csv (--dry-run | --yes) [--allow-conflicts] [--json]",
     "search, plan the settings of a CSV table (mac, then setting names; an empty cell leaves a value) and write them",
     "  --dry-run            only print the plan\n"
     "  --yes                write it, device after device\n"
     "  --allow-conflicts    write a plan that has conflicts\n"
     "  --json               the plan and the outcomes as JSON\n"
     "  --seconds N          how long the search lasts (5)\n"
     "exit status: 0 written (or planned), 1 a device failed (the others written), 2 conflicts, a bad table or command line\n"
     "example: tavrik-cli apply rig.csv --dry-run\n"},
}};

// Decided by text: "query (--key HEX | --mac MAC) [--json]" and the restore synopsis match, while
// "search [--seconds N] [--json]" does not; rewording a synopsis can drop its device section.
bool takesDevice(const CommandHelp& command) {
  return command.synopsis.find("--key HEX | --mac MAC") != std::string_view::npos;
}

}  // namespace

// A view of the static table, valid for the whole run of the program.
std::span<const CommandHelp> commandHelps() { return kCommands; }

// Linear search by exact name; unknown words, including "", give nullptr, and a found entry points
// into the static table, so callers may keep the pointer.
const CommandHelp* findCommandHelp(std::string_view name) {
  const auto it = std::find_if(kCommands.begin(), kCommands.end(), [name](const auto& c) { return c.name == name; });
  return it == kCommands.end() ? nullptr : &*it;
}

// Lists every row, comport included, and always ends with the link options and the exit-status
// summary whatever the commands say.
std::string usageText() {
  std::string text = std::string(kProgram) + "COMMAND [OPTIONS]\ncommands:\n";
  for (const CommandHelp& c : kCommands) {
    text.append("  ").append(c.synopsis).append("\n      ").append(c.summary).append("\n");
  }
  text.append(kLinkOptions);
  text += "exit status: 0 success; 1 a device did not answer or a read or write failed (import: the rig\n"
          "differs from the file); 2 a bad command line or a refused value\n"
          "tavrik-cli COMMAND --help tells one command's options; --version prints the version.\n";
  return text;
}

// Used alone on usage errors, so a bad line prints only the synopsis and not the full help.
std::string commandUsageLine(const CommandHelp& command) {
  const std::string_view program = command.linkOptions ? kProgram : std::string_view("usage: tavrik-cli ");
  return std::string(program).append(command.synopsis).append("\n");
}

// Built in a fixed order: usage line, summary, details, then device and link sections. For comport
// that gives the short prefix, no device section because its synopsis lacks the key-or-MAC choice,
// and no link options.
std::string commandHelpText(const CommandHelp& command) {
  std::string text = commandUsageLine(command);
  text.append(command.summary).append("\n").append(command.details);
  if (takesDevice(command)) text.append("the device:\n").append(kDeviceOptions);
  if (command.linkOptions) text.append(kLinkOptions);
  return text;
}

}  // namespace tavrik::cli
