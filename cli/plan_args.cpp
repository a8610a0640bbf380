/*
 * Parses the words after the address and apply commands into PlanArgs. Valued options come from
 * one list and each value is checked as it is taken; for apply, the first word outside both lists
 * becomes the plan table. Mask and gateway are held aside during the loop and folded into the
 * address rule only afterwards, so their place against --ip does not matter. Final checks require
 * exactly one of --dry-run and --yes, keep valued options out of apply, and make address ask for
 * at least one rule.
 */
#include "cli/plan_args.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace tavrik::cli {

namespace {

// Every option with a value is a rule or a choice of devices: address's alone.
constexpr std::array<std::string_view, 8> kValued = {"--type", "--match",   "--order",    "--ip",
                                                     "--mask", "--gateway", "--universe", "--name"};
constexpr std::array<std::string_view, 3> kFlags = {"--dry-run", "--yes", "--allow-conflicts"};

std::string takeOrder(const std::string& value, PlanArgs& args) {
  // Matching is exact, so any other spelling, such as upper case, is refused with the four
  // accepted words.
  if (value == "list") {
    args.order = PlanOrder::List;
  } else if (value == "ip") {
    args.order = PlanOrder::Ip;
  } else if (value == "mac") {
    args.order = PlanOrder::Mac;
  } else if (value == "name") {
    args.order = PlanOrder::Name;
  } else {
    return "--order: expected ip, mac, name or list, got " + value;
  }
  return "";
}

std::string takeUniverse(const std::string& value, PlanArgs& args) {
  std::string problem;
  args.rules.firstUniverse = site::parseFirstUniverse(value, &problem);
  return problem.empty() ? "" : "--universe: " + problem;
}

// Addresses go in a rule only together: --mask and --gateway need --ip.
std::string takeAddress(const std::string& option, const std::string& value, PlanArgs& args,
                        std::optional<std::uint32_t>& mask, std::optional<std::uint32_t>& gateway) {
  std::string problem;
  const auto address = site::parseAddress(value, &problem);
  if (!address) return option + ": " + problem;
  // --ip starts a rule with mask 0 and no gateway, both filled by finishAddress; a later --ip
  // replaces the whole rule.
  if (option == "--ip") args.rules.address = site::AddressRule{*address, 0, std::nullopt};
  // A later --mask or --gateway overrides an earlier one.
  if (option == "--mask") mask = address;
  if (option == "--gateway") gateway = address;
  return "";
}

std::string takeValue(const std::string& option, const std::string& value, PlanArgs& args,
                      std::optional<std::uint32_t>& mask, std::optional<std::uint32_t>& gateway) {
  if (option == "--type") {
    // --type may repeat; each value is appended.
    args.types.push_back(value);
  } else if (option == "--match") {
    args.match = value;
  } else if (option == "--order") {
    return takeOrder(value, args);
  } else if (option == "--universe") {
    return takeUniverse(value, args);
  } else if (option == "--name") {
    const std::string problem = site::checkNamePattern(value);
    if (!problem.empty()) return "--name: " + problem;
    args.namePattern = value;
  } else {
    // Only --ip, --mask and --gateway reach here, since kValued holds nothing else.
    return takeAddress(option, value, args, mask, gateway);
  }
  return "";
}

// The address rule whole: a mask (255.255.255.0 unless given) that is one
// run of ones, and --mask and --gateway only with --ip.
std::string finishAddress(PlanArgs& args, std::optional<std::uint32_t> mask, std::optional<std::uint32_t> gateway) {
  constexpr std::uint32_t kClassC = 0xFFFFFF00;
  // Without --ip a lone --mask or --gateway is an error; having none of the three is left to
  // checkCommand.
  if (!args.rules.address) return mask || gateway ? "--mask and --gateway need --ip FIRST" : "";
  args.rules.address->mask = mask.value_or(kClassC);
  args.rules.address->gateway = gateway;
  if (std::string problem = site::maskProblem(args.rules.address->mask); !problem.empty()) return "--mask: " + problem;
  if (std::string problem = site::firstAddressProblem(*args.rules.address); !problem.empty()) return "--ip: " + problem;
  return "";
}

std::string checkCommand(const std::string& command, PlanArgs& args) {
  // Equal flags, both set or both unset, mean no choice was made.
  if (args.dryRun == args.yes) return command + " needs either --dry-run or --yes";
  if (command == "apply") {
    if (args.table.empty()) return "apply needs the PLAN.csv file";
    for (const std::string& word : args.words) {
      // The parse loop has already taken these options and their values, so apply refuses them
      // afterwards by name.
      if (std::ranges::count(kValued, word) > 0) return word + " only applies to address";
    }
    return "";
  }
  if (!args.rules.address && !args.rules.firstUniverse && args.namePattern.empty())
    return "address needs at least one of --ip, --universe and --name";
  return "";
}

}  // namespace

bool isPlanCommand(const std::string& command) { return command == "address" || command == "apply"; }

bool isPlanWord(const std::string& command, const std::string& word) {
  if (!isPlanCommand(command)) return false;
  if (std::ranges::count(kValued, word) > 0 || std::ranges::count(kFlags, word) > 0) return true;
  // For apply any word not starting with "--" belongs to the plan too, as the table path; rfind at
  // position 0 tests the prefix.
  return command == "apply" && word.rfind("--", 0) != 0;
}

bool planOptionTakesValue(const std::string& option) { return std::ranges::count(kValued, option) > 0; }

std::string parsePlanArgs(const std::string& command, PlanArgs& args) {
  std::optional<std::uint32_t> mask, gateway;
  for (std::size_t i = 0; i < args.words.size(); ++i) {
    const std::string& word = args.words[i];
    if (word == "--dry-run") {
      args.dryRun = true;
    } else if (word == "--yes") {
      args.yes = true;
    } else if (word == "--allow-conflicts") {
      args.allowConflicts = true;
    } else if (std::ranges::count(kValued, word) > 0) {
      if (i + 1 >= args.words.size()) return "option " + word + " needs a value";
      if (std::string problem = takeValue(word, args.words[++i], args, mask, gateway); !problem.empty()) return problem;
    } else if (command == "apply" && args.table.empty()) {
      args.table = word;
    } else {
      return "unexpected argument " + word;
    }
  }
  // The address rule is finished before checkCommand, so address's at-least-one test sees the
  // completed rule.
  if (std::string problem = finishAddress(args, mask, gateway); !problem.empty()) return problem;
  return checkCommand(command, args);
}

}  // namespace tavrik::cli
