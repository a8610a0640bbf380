/*
 * Turns an argument list into CliArgs and checks it against its command, returning a one-line
 * message instead of throwing. parseCliArgs short-circuits on --help or --version. Otherwise it
 * walks the list once, handling plan words, plain flags, site flags, options that consume the next
 * word, and positional words given to takeWord. After the walk, plan commands go through
 * parsePlanArgs, and checkCommand applies the rules that tie options to commands. The key and MAC
 * text converters at the end are exported for other users.
 */
#include "cli/cli_args.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <string_view>

#include "cli/command_help.h"
#include "core/bytes.h"
#include "firmware/packet_pace.h"

namespace tavrik::cli {

namespace {

// Upper bounds for --seconds and --cycles; both also set the lower bound of 1 at their call sites,
// so 0 keeps meaning "not given".
constexpr int kMaxSeconds = 3600;
constexpr long kMaxCycles = 1000000;

// Word lists are constants, not sets built at every start of the program.
constexpr std::array<std::string_view, 5> kKeyedCommands = {"query", "show", "set", "default", "restore"};
constexpr std::array<std::string_view, 3> kSiteCommands = {"export", "import", "restore"};

// Decimal digits only, within [min, max].
std::optional<long> parseNumber(const std::string& text, long min, long max) {
  // The length cap keeps stol in range: nine digits top out at 999,999,999, which fits even a
  // 32-bit long, and the digit check rules out signs and spaces. Leading zeros pass, so "0065535"
  // reads as 65535.
  if (text.empty() || text.size() > 9 || !std::all_of(text.begin(), text.end(), ::isdigit)) return std::nullopt;
  const long value = std::stol(text);
  if (value < min || value > max) return std::nullopt;
  return value;
}

bool isIpv4(const std::string& text) {
  // Scratch output: only whether parseIpv4 succeeds matters here.
  std::uint8_t bytes[4];
  return parseIpv4(text, bytes);
}

// One option with its value; "" when taken, else the message.
std::string takeValueOption(const std::string& option, const std::string& value, CliArgs* out) {
  if (option == "--interface") {
    if (!isIpv4(value)) return "--interface: not an IPv4 address: " + value;
    // Repeatable: every --interface adds one more address to send from.
    out->link.interfaces.push_back(value);
  } else if (option == "--broadcast") {
    if (!isIpv4(value)) return "--broadcast: not an IPv4 address: " + value;
    out->link.broadcastAddress = value;
  } else if (option == "--device-port") {
    const auto port = parseNumber(value, 1, 65535);
    if (!port) return "--device-port: expected 1 to 65535, got " + value;
    out->link.devicePort = static_cast<std::uint16_t>(*port);
  } else if (option == "--search-port") {
    // Unlike the device and firmware ports, the search port accepts 0, which the help text
    // describes as "any".
    const auto port = parseNumber(value, 0, 65535);
    if (!port) return "--search-port: expected 0 to 65535, got " + value;
    out->link.searchPort = static_cast<std::uint16_t>(*port);
  } else if (option == "--firmware-port") {
    const auto port = parseNumber(value, 1, 65535);
    if (!port) return "--firmware-port: expected 1 to 65535, got " + value;
    out->link.firmwarePort = static_cast<std::uint16_t>(*port);
  } else if (option == "--cycles") {
    const auto cycles = parseNumber(value, 1, kMaxCycles);
    if (!cycles) return "--cycles: expected 1 to " + std::to_string(kMaxCycles) + ", got " + value;
    out->cycles = *cycles;
  } else if (option == "--rate") {
    const auto rate = parsePacketRate(value);
    if (!rate) return "--rate: expected 0 to " + std::to_string(kMaxPacketsPerSecond) + " packets a second, got " + value;
    out->rate = *rate;
  } else if (option == "--firmware-key") {
    out->firmwareKey = value;  // checked with the other key sources; a key is never echoed
  } else if (option == "--seconds") {
    const auto seconds = parseNumber(value, 1, kMaxSeconds);
    if (!seconds) return "--seconds: expected 1 to " + std::to_string(kMaxSeconds) + ", got " + value;
    out->seconds = static_cast<int>(*seconds);
  } else if (option == "--values") {
    out->valuesFile = value;
  } else if (option == "--type") {
    out->modelType = value;  // checked against the catalogue by the names command
  } else if (option == "--key") {
    // Stored before the check, so a bad key leaves device.key empty as well as returning the
    // message.
    out->device.key = parseKeyHex(value);
    if (!out->device.key) return "--key: expected 24 hex digits, got " + value;
  } else if (option == "--from") {
    const auto mac = normalizeMac(value);
    if (!mac) return "--from: expected six hex pairs such as AA:BB:CC:DD:EE:FF, got " + value;
    out->site.fromMac = *mac;
  } else if (option == "--mac") {
    const auto mac = normalizeMac(value);
    if (!mac) return "--mac: expected six hex pairs such as AA:BB:CC:DD:EE:FF, got " + value;
    out->device.mac = *mac;
  } else {
    // Reached only when an option listed in kValued has no branch here; all fourteen are currently
    // handled, and the two lists must stay in step.
    return "unknown option " + option;
  }
  return "";
}

// A sentinel that can be neither "" nor a real message, so takeSiteFlag can say "not mine" and let
// parseCliArgs try the next branch.
constexpr const char* kNotSiteFlag = "-";

// A flag of the site file commands; kNotSiteFlag for any other word, else
// "" when taken or a message.
std::string takeSiteFlag(const std::string& arg, CliArgs* out) {
  SiteArgs& site = out->site;
  if (arg == "--settings") {
    site.settings = true;
  } else if (arg == "--with-secrets") {
    site.withSecrets = true;
  } else if (arg == "--partial") {
    site.partial = true;
  } else if (arg == "--dry-run") {
    site.dryRun = true;
  } else if (arg == "--yes") {
    site.yes = true;
  } else if (arg == "--keep-identity" || arg == "--keep-identity=yes" || arg == "--keep-identity=true") {
    site.keepIdentity = true;
  } else if (arg == "--keep-identity=no" || arg == "--keep-identity=false") {
    site.keepIdentity = false;
  } else if (arg.rfind("--keep-identity=", 0) == 0) {
    // 16 is the length of "--keep-identity=", so "--keep-identity=maybe" reports just "maybe".
    return "--keep-identity: expected yes or no, got " + arg.substr(16);
  } else {
    return kNotSiteFlag;
  }
  return "";
}

bool takesValue(const std::string& option) {
  // The options that consume the following word; both parseCliArgs and commandNamed use this list
  // to skip option values.
  static constexpr std::array<std::string_view, 14> kValued = {
      "--interface", "--broadcast",    "--device-port", "--search-port", "--seconds", "--key",  "--mac",
      "--firmware-port", "--cycles", "--firmware-key", "--from",        "--rate",    "--type", "--values"};
  return std::ranges::count(kValued, option) > 0;
}

// The firmware command's own options; "" when they fit.
std::string checkFirmwareCommand(const CliArgs& args) {
  const bool firmware = args.command == "firmware";
  // cycles is at least 1 when given, so cycles > 0 means --cycles appeared on the line.
  if (!firmware && (args.cycles > 0 || args.firmwareKey || args.rate))
    return "--cycles, --rate and --firmware-key only apply to firmware";
  if (!firmware) return "";
  if (args.firmwareFile.empty()) return "firmware needs the FILE to send";
  if (args.json) return "firmware takes no --json";
  // For firmware, --seconds is a sending time, so it cannot be combined with a cycle count.
  if (args.cycles > 0 && args.seconds > 0) return "give either --cycles or --seconds, not both";
  return "";
}

// The site file commands' own options; "" when they fit.
std::string checkSiteCommand(const CliArgs& args) {
  const SiteArgs& site = args.site;
  const bool isSite = std::ranges::count(kSiteCommands, args.command) > 0;
  if (!isSite) return site.file.empty() ? "" : "unexpected argument " + site.file;
  if (site.file.empty()) return args.command + " needs the site FILE";
  if ((site.settings || site.withSecrets || site.partial) && args.command != "export")
    return "--settings, --with-secrets and --partial only apply to export";
  // keepIdentity defaults to true, so only an explicit =no or =false marks the line as
  // restore-only; =yes does not.
  const bool restoreOnly = !site.fromMac.empty() || site.dryRun || site.yes || !site.keepIdentity;
  if (restoreOnly && args.command != "restore") return "--from, --dry-run, --yes and --keep-identity only apply to restore";
  if (site.dryRun && site.yes) return "give either --dry-run or --yes, not both";
  // Among the site commands, only import prints anything that JSON can carry.
  if (args.json && args.command != "import") return args.command + " takes no --json";
  return "";
}

// The options a command accepts beyond the link options; "" when the
// parsed line fits its command.
std::string checkCommand(const CliArgs& args) {
  // Reached when the line held only options.
  if (args.command.empty()) return "no command given";
  const bool keyed = std::ranges::count(kKeyedCommands, args.command) > 0;
  const bool hasDevice = args.device.key || !args.device.mac.empty();
  if (!keyed && hasDevice) return args.command + " takes no --key or --mac";
  if (keyed && !hasDevice) return args.command + " needs --key HEX or --mac MAC";
  if (args.device.key && !args.device.mac.empty()) return "give either --key or --mac, not both";
  if (args.json && (args.command == "set" || args.command == "default")) return args.command + " takes no --json";
  if (args.showSecrets && args.command != "show") return "--show-secrets only applies to show";
  // With --key there is no search for --seconds to time; with --mac it times the lookup, and on
  // non-keyed commands it times their own search.
  if (args.seconds > 0 && keyed && args.device.key) return "--seconds only applies to a search (or a --mac lookup)";
  if (args.command == "set" && args.assignments.empty() && args.valuesFile.empty())
    return "set needs at least one NAME=VALUE or --values FILE";
  if (!args.valuesFile.empty() && args.command != "set") return "--values only applies to set";
  if (!args.modelType.empty() && args.command != "names") return "--type only applies to names";
  // The site checks run before the firmware checks, and the first message found is the one
  // reported.
  if (const std::string problem = checkSiteCommand(args); !problem.empty()) return problem;
  return checkFirmwareCommand(args);
}

// A positional word: the command, or an assignment of "set".
std::string takeWord(const std::string& word, CliArgs* out) {
  if (out->command.empty()) {
    // The help table includes comport, but runCli takes a leading comport before parsing; any
    // other place for it is refused here.
    if (findCommandHelp(word) == nullptr || word == "comport") return "unknown command " + word;
    out->command = word;
    return "";
  }
  // An assignment needs an '=' that is not its first character, so "basic.ip_type=custom" is taken
  // while "=custom" falls through to "unexpected argument"; a word with '=' is never empty, so
  // front() is valid.
  if (out->command == "set" && word.find('=') != std::string::npos && word.front() != '=') {
    out->assignments.push_back(word);
    return "";
  }
  // The first extra word of a site command becomes its file and a second one is refused; for
  // restore it may stand before or after --key or --mac.
  if (std::ranges::count(kSiteCommands, out->command) > 0 && out->site.file.empty()) {
    out->site.file = word;
    return "";
  }
  if (out->command == "firmware" && out->firmwareFile.empty()) {
    out->firmwareFile = word;
    return "";
  }
  return "unexpected argument " + word;
}

}  // namespace

// Used by the help path, which skips validation: unknown words are passed over rather than
// refused, and the word after a valued option is never taken, so in "--values show --help" "show"
// is not the command.
std::string commandNamed(const std::vector<std::string>& args) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (takesValue(args[i])) {
      ++i;
    } else if (args[i].rfind("-", 0) != 0 && findCommandHelp(args[i]) != nullptr) {
      return args[i];
    }
  }
  return "";
}

std::string parseCliArgs(const std::vector<std::string>& args, CliArgs* out) {
  // Asking for help anywhere on the line wins over whatever else is wrong with it.
  if (std::any_of(args.begin(), args.end(), [](const std::string& a) { return a == "--help" || a == "-h"; })) {
    out->help = true;
    out->command = commandNamed(args);
    return "";
  }
  if (std::find(args.begin(), args.end(), "--version") != args.end()) {
    out->version = true;
    return "";
  }
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Plan words are tested before every other branch, so a word that isPlanWord claims for the
    // current command never reaches the site-flag or option branches; a valued plan option at the
    // end of the line takes no value here.
    if (isPlanWord(out->command, arg)) {
      out->plan.words.push_back(arg);
      if (planOptionTakesValue(arg) && i + 1 < args.size()) out->plan.words.push_back(args[++i]);
    } else if (arg == "--demo") {
      out->demo = true;
    } else if (arg == "--json") {
      out->json = true;
    } else if (arg == "--show-secrets") {
      out->showSecrets = true;
    } else if (const std::string problem = takeSiteFlag(arg, out); problem != kNotSiteFlag) {
      if (!problem.empty()) return problem;
    } else if (arg.rfind("--", 0) == 0) {
      if (!takesValue(arg)) return "unknown option " + arg;
      if (i + 1 >= args.size()) return "option " + arg + " needs a value";
      const std::string problem = takeValueOption(arg, args[++i], out);
      if (!problem.empty()) return problem;
    } else {
      const std::string problem = takeWord(arg, out);
      if (!problem.empty()) return problem;
    }
  }
  if (isPlanCommand(out->command)) {
    if (std::string problem = parsePlanArgs(out->command, out->plan); !problem.empty()) return problem;
  }
  return checkCommand(*out);
}

std::optional<DeviceKey> parseKeyHex(const std::string& text) {
  const auto bytes = parseHexText(text);
  // The byte count must equal kKeySize exactly; a shorter or longer hex string is refused rather
  // than padded or cut.
  if (!bytes || bytes->size() != kKeySize) return std::nullopt;
  DeviceKey key{};
  std::copy(bytes->begin(), bytes->end(), key.begin());
  return key;
}

std::optional<std::string> normalizeMac(const std::string& text) {
  constexpr std::size_t kMacTextSize = 17;
  // 17 is six pairs plus five separators.
  if (text.size() != kMacTextSize) return std::nullopt;
  // The third character fixes the separator for the whole string, so mixing ':' and '-' is
  // refused.
  const char separator = text[2];
  if (separator != ':' && separator != '-') return std::nullopt;
  std::string result;
  for (std::size_t i = 0; i < kMacTextSize; ++i) {
    const char c = text[i];
    // Positions 2, 5, 8, 11 and 14 are separators, and each becomes ':'; "aa-bb-cc-dd-ee-ff" comes
    // out as "AA:BB:CC:DD:EE:FF".
    if (i % 3 == 2) {
      if (c != separator) return std::nullopt;
      result.push_back(':');
    } else {
      if (!isHexDigit(c)) return std::nullopt;
      result.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    }
  }
  return result;
}

}  // namespace tavrik::cli
