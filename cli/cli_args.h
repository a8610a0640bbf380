#pragma once
// The command line of tavrik-cli: link options, then a command and its own
// options. Parsing checks every value and never throws; a bad line comes
// back as a message for the user.
#include <optional>
#include <string>
#include <vector>

#include "cli/plan_args.h"
#include "core/link_settings.h"
#include "core/request.h"

namespace tavrik::cli {

// How a command names its device: by key, or by MAC (found by a search).
struct DeviceSelector {
  std::optional<DeviceKey> key;
  std::string mac;  // "AA:BB:CC:DD:EE:FF" (upper case) when chosen by MAC
};

// The site file commands' own options.
struct SiteArgs {
  std::string file;           // FILE of export, import and restore
  bool settings = false;      // export --settings
  bool withSecrets = false;   // export --with-secrets
  bool partial = false;       // export --partial: write even when a device could not be read whole
  std::string fromMac;        // restore --from MAC (upper case, colons)
  bool dryRun = false;        // restore --dry-run
  bool keepIdentity = true;   // restore --keep-identity[=yes|no]
  bool yes = false;           // restore --yes
};

struct CliArgs {
  LinkSettings link;       // interfaces empty: the computer's own addresses
  bool demo = false;
  bool help = false;
  bool version = false;    // --version: print the version and nothing else
  std::string command;     // a command of commandHelps(); with help, the command asked about or ""
  int seconds = 0;         // --seconds, 0 when not given
  bool json = false;
  bool showSecrets = false;  // show: print keys and passphrases in the clear
  DeviceSelector device;
  std::vector<std::string> assignments;  // NAME=VALUE of "set"
  std::string valuesFile;                 // set --values FILE
  std::string firmwareFile;               // FILE of "firmware"
  long cycles = 0;                        // --cycles, 0 when not given
  std::optional<std::string> firmwareKey; // --firmware-key as typed; never echoed
  std::optional<long> rate;               // --rate, packets a second from each socket (0: no pace)
  SiteArgs site;                          // export, import, restore
  std::string modelType;                  // names --type: a model name or type code as typed
  PlanArgs plan;                          // address, apply
};

// The first word of args that names a command, skipping option values;
// "" when there is none.
std::string commandNamed(const std::vector<std::string>& args);

// Parses args (without the program name) into *out. Returns "" on success,
// else a one-line message naming the option or value at fault.
std::string parseCliArgs(const std::vector<std::string>& args, CliArgs* out);

// 24 hex digits (either case) into a key; nullopt on anything else.
std::optional<DeviceKey> parseKeyHex(const std::string& text);

// Six hex pairs separated by ':' or '-' (either case) into the upper-case,
// colon-separated form that records show; nullopt on anything else.
std::optional<std::string> normalizeMac(const std::string& text);

}  // namespace tavrik::cli
