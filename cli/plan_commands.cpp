/*
 * Runs the `address` and `apply` commands: it searches the rig, picks the devices to plan, reads
 * each of them, builds an address plan, then prints it or writes it. `address` picks devices with
 * the --type and --match filters and plans them by rules; `apply` picks one device per row of a
 * CSV table by its MAC and plans that row's cells. Both fill a Selection through select then
 * readAll, and both end in finishPlan. Everything that can be checked without a device exchange
 * (the --name pattern, the table, its MACs and its columns) is checked before the first read.
 */
#include "cli/plan_commands.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

#include "cli/cli.h"
#include "cli/cli_args.h"
#include "cli/plan_output.h"
#include "core/catalogue.h"
#include "core/device_conflicts.h"
#include "factory/device_settings_factory.h"
#include "settings/device_text.h"
#include "settings/named_setting.h"
#include "sitefile/plan_conflicts.h"
#include "sitefile/plan_table.h"

namespace tavrik::cli {

namespace {

// The devices a plan works on, their settings and the rest of the rig.
struct Selection {
  // Owned here; each input keeps a raw pointer into these objects, so the Selection must outlive
  // planning and writing. Index i is the device chosen i-th, which for `apply` is table row i.
  std::vector<std::unique_ptr<DeviceSettings>> settings;
  // Filled by readAll in the same order as settings; the text is empty when the read succeeded,
  // else the read's first failure.
  std::vector<site::PlanInput> inputs;
  // Devices that answered the search but are not planned, given to the planner beside the planned
  // ones.
  std::vector<SummaryInfo> rest;
};

// Slides a window of part's length over text and compares each window with sameLetters; for
// example, part "ab" in text "xAbz" tries "xA", "Ab" and "bz".
bool containsLetters(const std::string& text, const std::string& part) {
  if (part.size() > text.size()) return false;
  for (std::size_t i = 0; i + part.size() <= text.size(); ++i) {
    if (sameLetters(std::string_view(text).substr(i, part.size()), part)) return true;
  }
  return false;
}

// A device passes the --type filter when its model name equals any --type (by sameLetters); with
// no --type, every device passes. An empty --match then accepts it, else the text is looked for in
// the MAC, the IP and the model.
bool matches(const SummaryInfo& record, const PlanArgs& args) {
  const std::string model = modelName(record.typeCode());
  if (!args.types.empty() &&
      std::none_of(args.types.begin(), args.types.end(), [&model](const std::string& t) { return sameLetters(t, model); }))
    return false;
  if (args.match.empty()) return true;
  for (const std::string& text : {record.macText(), record.ipText(), model}) {
    if (containsLetters(text, args.match)) return true;
  }
  // Names and descriptions are the device's 8-bit texts: the typed text as those bytes.
  std::string problem;
  // If the typed text cannot become device bytes, the name and description cannot match, and only
  // the earlier fields counted.
  const auto bytes = deviceTextFromUtf8(args.match, &problem);
  return bytes && (containsLetters(record.name(), *bytes) || containsLetters(record.description(), *bytes));
}

// List keeps the search's order. Ip sorts by ipNumber, and Mac by the MAC number. Name sorts by
// the raw name bytes. stable_sort leaves devices with equal keys in search order.
void order(std::vector<SummaryInfo>& records, PlanOrder by) {
  const auto key = [by](const SummaryInfo& r) -> std::uint64_t {
    return by == PlanOrder::Ip ? ipNumber(r) : r.macNumber();
  };
  if (by == PlanOrder::Name) {
    std::stable_sort(records.begin(), records.end(),
                     [](const SummaryInfo& a, const SummaryInfo& b) { return a.name() < b.name(); });
  } else if (by != PlanOrder::List) {
    std::stable_sort(records.begin(), records.end(),
                     [&key](const SummaryInfo& a, const SummaryInfo& b) { return key(a) < key(b); });
  }
}

// The chosen devices' settings, not read yet, and the rest of the rig.
Selection select(const std::vector<SummaryInfo>& chosen, const std::vector<SummaryInfo>& all, Transport& transport) {
  // Any answered device whose key is not among the chosen goes to rest. The settings objects are
  // made in chosen order and are not read here.
  Selection s;
  for (const SummaryInfo& record : all) {
    const bool planned = std::any_of(chosen.begin(), chosen.end(),
                                     [&record](const SummaryInfo& c) { return c.key() == record.key(); });
    if (!planned) s.rest.push_back(record);
  }
  for (const SummaryInfo& record : chosen) s.settings.push_back(makeDeviceSettings(record, transport));
  return s;
}

// Reads each device, a progress line a device; a failed read is the plan's to say.
void readAll(Selection& s, std::ostream& err) {
  // A failed read does not stop the loop. Its first failure is stored with the input, and the plan
  // reports it. The progress count starts at 1, as in "reading 2/5".
  for (std::size_t i = 0; i < s.settings.size(); ++i) {
    DeviceSettings& settings = *s.settings[i];
    err << "reading " << i + 1 << '/' << s.settings.size() << ' ' << site::deviceLabel(settings.device()) << '\n';
    const OperationReport read = settings.read();
    s.inputs.push_back({&settings, read.failed() ? read.firstFailure() : ""});
  }
}

// Prints the plan; refuses one with conflicts; writes it with --yes.
int finishPlan(const site::AddressPlan& plan, const Selection& s, const PlanArgs& args, bool json,
               const PlanCommandIo& io) {
  // A plan with conflicts is held unless --allow-conflicts is given. Without --yes, or when held,
  // the plan is only printed; the "dry run" line is text-only, so JSON output stays a single
  // document.
  const bool held = plan.hasConflicts() && !args.allowConflicts;
  if (!args.yes || held) {
    json ? printPlanJson(io.out, plan, nullptr) : printPlan(io.out, plan);
    if (held) {
      io.err << "tavrik-cli: the plan has " << plan.conflictCount()
             << " conflict(s); nothing written (--allow-conflicts writes the devices that were read)\n";
      return kExitUsage;
    }
    if (!json) io.out << "nothing written (dry run)\n";
    return kExitOk;
  }
  // With --allow-conflicts, writePlan also writes devices that have conflicts; the progress line
  // announces each next device, numbered from 1.
  site::PlanWriteOptions options;
  options.writeConflicting = args.allowConflicts;
  options.progress = [&io](std::size_t done, std::size_t total, const site::PlannedDevice& next) {
    io.err << "writing " << done + 1 << '/' << total << ' ' << site::deviceLabel(next.record) << '\n';
  };
  const site::PlanWriteResult result = site::writePlan(plan, s.inputs, options);
  if (json) {
    printPlanJson(io.out, plan, &result);
  } else {
    printPlan(io.out, plan);
    printPlanWrite(io.out, result);
  }
  if (result.failures() > 0)
    io.err << "tavrik-cli: " << result.failures() << " device(s) failed; the others were written\n";
  // Any failed device gives kExitNoAnswer, even though the others were written.
  return result.failures() > 0 ? kExitNoAnswer : kExitOk;
}

int runAddress(const PlanArgs& args, bool json, const PlanSearch& search, Transport& transport,
               const PlanCommandIo& io) {
  // Copied so that args stays const. The --name pattern is converted before the search, so a bad
  // pattern costs no network exchange.
  site::PlanRules rules = args.rules;
  if (!args.namePattern.empty()) {
    // Typed as `set` takes a name: UTF-8, or quoted with escapes; the device keeps 8-bit text.
    std::string problem;
    const auto pattern = deviceTextFromTyped(args.namePattern, &problem);
    if (!pattern) {
      io.err << "tavrik-cli: --name: " << problem << "; nothing written\n";
      return kExitUsage;
    }
    rules.namePattern = *pattern;
  }
  const auto found = search();
  // The search has already printed its own message.
  if (!found) return kExitNoAnswer;
  std::vector<SummaryInfo> chosen;
  // Filtering keeps the search's order; order() then re-sorts only the chosen devices.
  for (const SummaryInfo& record : found->table.entries()) {
    if (matches(record, args)) chosen.push_back(record);
  }
  if (chosen.empty()) {
    io.err << "tavrik-cli: none of the " << found->table.size() << " device(s) that answered matches; nothing written\n";
    return kExitNoAnswer;
  }
  order(chosen, args.order);
  // Passes the full answer list so rest excludes exactly the chosen devices.
  Selection s = select(chosen, found->table.entries(), transport);
  readAll(s, io.err);
  return finishPlan(site::planByRules(s.inputs, s.rest, rules), s, args, json, io);
}

std::optional<site::PlanTable> loadTable(const std::string& path, std::ostream& err) {
  // The whole file is read in binary mode. An open or read failure and a parse failure each print
  // one message, and both return nullopt.
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  if (!file || !(text << file.rdbuf())) {
    err << "tavrik-cli: cannot read " << path << "; nothing written\n";
    return std::nullopt;
  }
  site::ParsedTable parsed = site::parsePlanTable(text.str());
  // The parse error may quote bytes from the file, so its control characters are escaped.
  if (!parsed.table) err << "tavrik-cli: " << path << ": " << safeMessage(parsed.error) << "; nothing written\n";
  return std::move(parsed.table);
}

// The device of each row, in row order; "" or the message for the first
// row whose MAC is bad, repeated or not found.
std::string rowDevices(const site::PlanTable& table, const SearchResult& found, std::vector<SummaryInfo>& chosen) {
  // MACs are normalized before the duplicate check, so two spellings of one address count as a
  // repeat. Stops at the first bad row. chosen grows in row order, so chosen[r] is row r's device.
  std::set<std::string> seen;
  for (const site::TableRow& row : table.rows) {
    const std::string where = "line " + std::to_string(row.line) + ", column mac: ";
    const auto mac = normalizeMac(row.mac);
    if (!mac) return where + "not a MAC address: \"" + safeMessage(row.mac) + "\"";
    if (!seen.insert(*mac).second) return where + *mac + " has a row already";
    const auto record = findByMac(found, *mac);
    if (!record) return where + "no device " + *mac + " answered the search";
    chosen.push_back(*record);
  }
  return "";
}

// Each row's cells as settings the device's family knows, device texts as
// their bytes; "" or the message naming the line and column at fault.
std::string rowAssignments(const site::PlanTable& table, const std::vector<std::unique_ptr<DeviceSettings>>& settings,
                           std::vector<site::Assignments>& rows) {
  // First, every column must be known by at least one device. Then each cell is checked against
  // its own row's device: settings[r] is row r's, because select kept chosen's order.
  for (const std::string& column : table.columns) {
    const bool anyKnows = std::any_of(settings.begin(), settings.end(), [&column](const auto& s) { return s->knows(column); });
    if (!anyKnows) return "column " + safeMessage(column) + ": no device of the table has such a setting (see `show`)";
  }
  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    site::Assignments assignments;
    for (const auto& [column, cell] : table.rows[r].cells) {
      const std::string where = "line " + std::to_string(table.rows[r].line) + ", column " + column + ": ";
      const DeviceSettings& device = *settings[r];
      if (!device.knows(column)) return where + site::deviceLabel(device.device()) + " has no such setting";
      std::string value = cell;
      // Device-text cells are typed the way `set` takes a name: UTF-8, or quoted with escapes.
      if (device.isDeviceText(column)) {
        std::string problem;
        const auto bytes = deviceTextFromTyped(cell, &problem);
        if (!bytes) return where + problem;
        value = *bytes;
      }
      assignments.emplace_back(column, value);
    }
    rows.push_back(std::move(assignments));
  }
  return "";
}

// A value a model refused is a fault of the table: said by its line, nothing written.
bool reportRefusals(const site::AddressPlan& plan, const site::PlanTable& table, std::ostream& err) {
  bool any = false;
  // Pairs plan.devices[i] with table.rows[i], so it relies on the plan listing devices in row
  // order. Every refusal is printed before the single "nothing written".
  for (std::size_t i = 0; i < plan.devices.size(); ++i) {
    for (const site::PlanConflict& c : plan.devices[i].conflicts) {
      if (c.kind != site::ConflictKind::Refused) continue;
      err << "tavrik-cli: line " << table.rows[i].line << " (" << plan.devices[i].record.macText()
          << "): " << safeMessage(c.text) << '\n';
      any = true;
    }
  }
  if (any) err << "tavrik-cli: nothing written\n";
  return any;
}

int runApply(const PlanArgs& args, bool json, const PlanSearch& search, Transport& transport, const PlanCommandIo& io) {
  // The table is loaded and parsed before the search runs.
  const auto table = loadTable(args.table, io.err);
  if (!table) return kExitUsage;
  const auto found = search();
  if (!found) return kExitNoAnswer;
  std::vector<SummaryInfo> chosen;
  std::vector<site::Assignments> rows;
  std::string problem = rowDevices(*table, *found, chosen);
  // Built even when rowDevices failed, because rowAssignments needs the devices' settings objects
  // to check column names; the guard below skips that check when rows and devices may not line up.
  Selection s = select(chosen, found->table.entries(), transport);
  // The names are known before any read: a bad table costs no exchange.
  if (problem.empty()) problem = rowAssignments(*table, s.settings, rows);
  if (!problem.empty()) {
    io.err << "tavrik-cli: " << args.table << ": " << problem << "; nothing written\n";
    return kExitUsage;
  }
  readAll(s, io.err);
  const site::AddressPlan plan = site::planByTable(s.inputs, rows, s.rest);
  // A refused value stops the command before anything is printed or written.
  if (reportRefusals(plan, *table, io.err)) return kExitUsage;
  return finishPlan(plan, s, args, json, io);
}

}  // namespace

int runPlanCommand(const std::string& command, const PlanArgs& args, bool json, const PlanSearch& search,
                   Transport& transport, const PlanCommandIo& io) {
  // Any command other than "apply" runs as `address`.
  if (command == "apply") return runApply(args, json, search, transport, io);
  return runAddress(args, json, search, transport, io);
}

}  // namespace tavrik::cli
