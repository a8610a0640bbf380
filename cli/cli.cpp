/*
 * Runs one tavrik-cli command line and returns its exit status. runCli handles comport before
 * general parsing, then parses the line and answers help, version and usage errors. It runs names
 * without sockets, starts the socket layer and, with --demo, a simulated fleet. It then builds a
 * Session that dispatch routes to the per-command runners. search and firmware run without a
 * transport, while every other command shares one UdpTransport built over the session's
 * interfaces. Commands that target one device go through selectDevice, which searches only when a
 * MAC rather than a key names the device.
 */
#include "cli/cli.h"

#include <algorithm>
#include <memory>

#include "cli/cli_args.h"
#include "cli/command_help.h"
#include "cli/comport_command.h"
#include "sim/loopback_fleet.h"
#include "cli/device_lookup.h"
#include "cli/firmware_command.h"
#include "cli/names_command.h"
#include "cli/plan_commands.h"
#include "cli/record_output.h"
#include "cli/settings_commands.h"
#include "cli/site_commands.h"
#include "core/clock.h"
#include "core/device_query.h"
#include "core/search_session.h"
#include "core/socket_layer.h"
#include "core/udp_transport.h"
#include "tavrik_version.h"

namespace tavrik::cli {

namespace {

// Search length for a --mac lookup when --seconds is absent; it matches the "(2)" the device help
// text shows.
constexpr int kMacLookupSeconds = 2;
constexpr const char* kSocketFailure = "Can not create Search Socket!";

// The status of a failure before any device answered: for import, as for
// diff, 1 means "differs", so trouble is 2.
int failureStatus(const std::string& command) { return command == "import" ? kExitTrouble : kExitNoAnswer; }

// What every command works with once the line is parsed.
struct Session {
  // Held by reference: the CliArgs must outlive the Session, which runCli ensures by keeping the
  // parsed line alive across dispatch.
  const CliArgs& args;
  // Local IPv4 addresses resolved once in runCli; when empty, search and dispatch refuse to go on
  // rather than report an empty result.
  std::vector<std::string> interfaces;
  std::ostream& out;
  std::ostream& err;
};

// Both forms write to out, so messages on err never mix with the records.
void printRecords(const Session& s, const std::vector<SummaryInfo>& records) {
  if (s.args.json) {
    printRecordJson(s.out, records);
  } else {
    printRecordTable(s.out, records);
  }
}

// A search, with a message per address whose socket failed; nullopt (and
// a message) when no socket could be opened at all. The site commands keep
// the address that heard each device; the others do without.
std::optional<SearchResult> search(const Session& s, int seconds, InterfaceNotes notes = InterfaceNotes::Skipped) {
  // Checked before searchDevices, so callers get nullopt and map it to their own failure status.
  if (s.interfaces.empty()) {
    s.err << "tavrik-cli: no local IPv4 address to search from\n";
    return std::nullopt;
  }
  SearchResult result = searchDevices(s.args.link, s.interfaces, seconds, notes);
  // One line per failed socket: with two of three addresses failing, the message prints twice and
  // the search still stands on the third.
  for (int i = 0; i < result.socketFailures; ++i) s.err << kSocketFailure << '\n';
  // Every socket failed, so nothing could have listened; the result is dropped instead of passed
  // on as an empty table.
  if (result.socketFailures == static_cast<int>(s.interfaces.size())) {
    s.err << "tavrik-cli: no search socket could be opened on port " << s.args.link.searchPort << '\n';
    return std::nullopt;
  }
  // Nothing went out: an empty list would be a false "nobody is there".
  if (result.requestsSent == 0) {
    s.err << "tavrik-cli: the search request could not be sent to " << s.args.link.broadcastAddress << " port "
          << s.args.link.devicePort << " from any address\n";
    return std::nullopt;
  }
  // A full table is still returned after the warning; callers print the first kMaxDevices entries.
  if (result.tableFull) {
    s.err << "tavrik-cli: more than " << SearchSession::kMaxDevices
          << " devices answered; the list holds the first " << SearchSession::kMaxDevices << '\n';
  }
  return result;
}

int runSearchCommand(const Session& s) {
  // parseCliArgs keeps --seconds within 1 to 3600 when given; 0 means absent and picks the
  // default.
  const auto result = search(s, s.args.seconds > 0 ? s.args.seconds : SearchSession::kDefaultSeconds);
  if (!result) return kExitNoAnswer;
  printRecords(s, result->table.entries());
  // The count line is printed only in table mode, so JSON output holds nothing but the records.
  if (!s.args.json) s.out << result->table.size() << " Device(s) is Finded.\n";
  return kExitOk;
}

// The record standing for the selected device: the one a search found for
// --mac, or one made from the key (the key is all a request needs).
std::optional<SummaryInfo> selectDevice(const Session& s) {
  // With a key no search happens at all; checkCommand guarantees a keyed command has exactly one
  // of key or MAC.
  if (s.args.device.key) return SummaryInfo::fromBytes(*s.args.device.key);
  const auto result = search(s, s.args.seconds > 0 ? s.args.seconds : kMacLookupSeconds);
  if (!result) return std::nullopt;
  // The MAC compared here is the upper-case, colon form that normalizeMac produced while parsing.
  const auto found = findByMac(*result, s.args.device.mac);
  if (!found) s.err << "tavrik-cli: no device with MAC " << s.args.device.mac << " answered the search\n";
  return found;
}

int runQueryCommand(const Session& s, Transport& transport) {
  const auto selected = selectDevice(s);
  if (!selected) return kExitNoAnswer;
  std::optional<StrayReply> stray;
  // queryDevice may fill stray with a reply that arrived but was not the answer; the message then
  // describes that reply instead of "did not answer".
  const auto record = queryDevice(transport, selected->key(), &stray);
  if (!record) {
    s.err << "tavrik-cli: device " << selected->keyHex()
          << (stray ? ": " + strayReplyText(*stray) : std::string(" did not answer")) << '\n';
    return kExitNoAnswer;
  }
  printRecords(s, {*record});
  return kExitOk;
}

int runDeviceCommand(const Session& s, Transport& transport) {
  const auto selected = selectDevice(s);
  if (!selected) return kExitNoAnswer;
  // runSettingsCommand receives the command word itself and decides from it whether to show, set
  // or default.
  const SettingsCommand command{s.args.command, s.args.json, s.args.showSecrets, s.args.assignments,
                                s.args.valuesFile};
  return runSettingsCommand(command, *selected, transport, {s.out, s.err});
}

// export, import and restore; a bad site file is refused before any search.
int runSiteCommand(const Session& s, Transport& transport) {
  const SiteCommandIo io{s.out, s.err};
  // export searches first and loads no file; import and restore below load the site file before
  // any network traffic.
  if (s.args.command == "export") {
    const auto found =
        search(s, s.args.seconds > 0 ? s.args.seconds : SearchSession::kDefaultSeconds, InterfaceNotes::Kept);
    return found ? runExportCommand(s.args.site, *found, transport, io) : kExitNoAnswer;
  }
  const auto file = loadSite(s.args.site.file, s.err);
  // A bad site file is a usage failure (2), reported before searching.
  if (!file) return kExitUsage;
  if (s.args.command == "import") {
    const auto found =
        search(s, s.args.seconds > 0 ? s.args.seconds : SearchSession::kDefaultSeconds, InterfaceNotes::Kept);
    // import's own trouble status stands for a failed search, because import uses 1 for "the rig
    // differs".
    return found ? runImportCommand(*file, *found, s.args.json, io) : kExitTrouble;
  }
  const auto selected = selectDevice(s);
  return selected ? runRestoreCommand(*file, s.args.site, *selected, transport, io) : kExitNoAnswer;
}

int dispatch(const Session& s) {
  // search and firmware come before the interface check: search reports an empty list itself, and
  // firmware gets the list to handle on its own terms.
  if (s.args.command == "search") return runSearchCommand(s);
  if (s.args.command == "firmware") return runFirmwareCommand(s.args, s.interfaces, s.out, s.err);
  if (s.interfaces.empty()) {
    s.err << "tavrik-cli: no local IPv4 address to send from\n";
    return failureStatus(s.args.command);
  }
  // The transport is built only once the interfaces are known to be non-empty, and it is shared by
  // every command below.
  UdpTransport transport(systemSocketLayer(), steadyClock(), s.args.link, s.interfaces);
  if (s.args.command == "query") return runQueryCommand(s, transport);
  if (isPlanCommand(s.args.command)) {
    // The plan command runs the search through this lambda when it needs it; capturing s by
    // reference holds because find is used only within this call.
    const auto find = [&s] { return search(s, s.args.seconds > 0 ? s.args.seconds : SearchSession::kDefaultSeconds); };
    return runPlanCommand(s.args.command, s.args.plan, s.args.json, find, transport, {s.out, s.err});
  }
  // A site file is set only for export, import and restore, so what remains here is show, set and
  // default.
  if (!s.args.site.file.empty()) return runSiteCommand(s, transport);
  return runDeviceCommand(s, transport);
}

}  // namespace

int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // comport must be caught before parseCliArgs, because takeWord refuses "comport" as a command
  // word; only a leading comport counts.
  if (!args.empty() && args.front() == "comport" &&
      std::any_of(args.begin(), args.end(), [](const std::string& a) { return a == "--help" || a == "-h"; })) {
    out << commandHelpText(*findCommandHelp("comport"));
    return kExitOk;
  }
  if (!args.empty() && args.front() == "comport") {
    InterruptSignal interrupt;
    // Skips the word "comport" itself; runComportCommand parses the rest of the line by its own
    // rules.
    return runComportCommand({args.begin() + 1, args.end()}, out, err, interrupt);
  }
  CliArgs parsed;
  const std::string problem = parseCliArgs(args, &parsed);
  // Help is checked before the problem, because parseCliArgs sets help and returns "" even when
  // the line is otherwise wrong.
  if (parsed.help) {
    const CommandHelp* command = findCommandHelp(parsed.command);
    out << (command != nullptr ? commandHelpText(*command) : usageText());
    return kExitOk;
  }
  if (parsed.version) {
    out << "tavrik-cli " << kVersion << '\n';
    return kExitOk;
  }
  if (!problem.empty()) {
    const CommandHelp* command = findCommandHelp(parsed.command);
    // A recognized command gets its own usage line; an unknown or missing one gets the full usage
    // text.
    err << "tavrik-cli: " << problem << '\n' << (command != nullptr ? commandUsageLine(*command) : usageText());
    return kExitUsage;
  }
  // names needs no device or socket, so it runs before the socket layer starts.
  if (parsed.command == "names") return runNamesCommand(parsed.modelType, parsed.json, out, err);
  if (!initSocketLayer()) {
    err << "tavrik-cli: cannot start the socket layer\n";
    return failureStatus(parsed.command);
  }
  // The simulator lives until runCli returns, so the demo fleet keeps answering throughout
  // dispatch.
  std::unique_ptr<sim::Simulator> demo;
  if (parsed.demo) {
    std::string error;
    demo = sim::startDemoFleet(parsed.link, &error);
    if (!demo) {
      err << "tavrik-cli: the demonstration fleet cannot start: " << error << '\n';
      return failureStatus(parsed.command);
    }
  }
  // Per the link settings, an empty interface list resolves to the computer's own addresses.
  const Session session{parsed, resolveInterfaces(parsed.link), out, err};
  return dispatch(session);
}

}  // namespace tavrik::cli
