#pragma once
// The options of `address` and `apply`, which plan and write many devices
// at once (docs/cli.md, "Addressing a rig"). Checked whole, never throws.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sitefile/address_rules.h"

namespace tavrik::cli {

enum class PlanOrder { List, Ip, Mac, Name };

struct PlanArgs {
  std::vector<std::string> words;   // what the command line gave the command, before parsing
  std::vector<std::string> types;   // --type MODEL, any number
  std::string match;                // --match TEXT
  PlanOrder order = PlanOrder::List;
  site::PlanRules rules;            // --ip/--mask/--gateway, --universe; --name kept as typed below
  std::string namePattern;          // --name as typed (UTF-8 or quoted, as `set` takes a name)
  std::string table;                // PLAN.csv of apply
  bool dryRun = false;
  bool yes = false;
  bool allowConflicts = false;
};

// Whether the command plans many devices ("address", "apply").
bool isPlanCommand(const std::string& command);

// Whether `word`, after a plan command, belongs to it (its options and
// their values, apply's file); link options and --json do not.
bool isPlanWord(const std::string& command, const std::string& word);
// Whether the plan option is followed by a value.
bool planOptionTakesValue(const std::string& option);

// Parses args.words for the command into args. "" when they fit, else a
// one-line message naming the option or value at fault.
std::string parsePlanArgs(const std::string& command, PlanArgs& args);

}  // namespace tavrik::cli
