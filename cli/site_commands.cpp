/*
 * Carries out the site-file commands. export writes the devices a search found, optionally with
 * their settings, to a file. import compares a loaded file with the devices answering and prints
 * only the differences. restore plans one file entry onto a target device and writes it only with
 * --yes. Tables are built as rows of strings and laid out by printTable. Statuses use kExitOk,
 * kExitNoAnswer, kExitUsage and kExitDiffers.
 */
#include "cli/site_commands.h"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

#include "cli/cli.h"
#include "cli/settings_printer.h"
#include "settings/device_text.h"
#include "core/catalogue.h"
#include "sitefile/site_compare.h"
#include "sitefile/site_export.h"
#include "sitefile/site_json.h"
#include "sitefile/site_restore.h"

namespace tavrik::cli {

namespace {

using Row = std::vector<std::string>;

void printTable(std::ostream& out, const std::vector<Row>& rows) {
  // Rows may differ in length: widths grows to the longest row, and each column takes the largest
  // shownWidth of its cells.
  std::vector<std::size_t> widths;
  for (const Row& row : rows) {
    widths.resize(std::max(widths.size(), row.size()));
    for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], shownWidth(row[c]));
  }
  for (const Row& row : rows) {
    std::string line;
    for (std::size_t c = 0; c < row.size(); ++c) {
      line += row[c];
      // Two spaces separate columns and the last cell gets no padding; with a width of 5, a cell
      // of shown width 2 gets 5 - 2 + 2 = 5 spaces.
      if (c + 1 < row.size()) line += std::string(widths[c] - shownWidth(row[c]) + 2, ' ');
    }
    // Drops the padding left by empty trailing cells; on an all-space line find_last_not_of gives
    // npos, npos + 1 wraps to 0, and the line becomes empty.
    line.erase(line.find_last_not_of(' ') + 1);
    out << line << '\n';
  }
}

std::vector<site::SiteDevice> listedDevices(const SearchResult& found) {
  // Taken once before the loop, so every listed device carries the same time.
  const std::string now = site::utcNow();
  std::vector<site::SiteDevice> listed;
  for (const SummaryInfo& record : found.table.entries()) {
    const auto where = found.interfaceByMac.find(record.macText());
    // A MAC missing from interfaceByMac gives an empty interface; the last field starts as
    // nullopt.
    listed.push_back({record, now, where == found.interfaceByMac.end() ? "" : where->second, std::nullopt});
  }
  return listed;
}

std::string deviceLabel(const SummaryInfo& record) {
  const std::string model = modelName(record.typeCode());
  return record.macText() + (model.empty() ? "" : " (" + model + ")");
}

std::string runsText(const site::BlockChange& change) {
  std::string text;
  for (const auto& [first, last] : change.runs) {
    if (!text.empty()) text += ", ";
    // A run of one byte prints as that number; runs {0,3} and {7,7} give "0-3, 7".
    text += first == last ? std::to_string(first) : std::to_string(first) + "-" + std::to_string(last);
  }
  return change.block + " (bytes " + text + ")";
}

void printPlan(std::ostream& out, const site::RestorePlan& plan) {
  if (!plan.rows.empty()) {
    std::vector<Row> rows{{"setting", "device", "file"}};
    for (const site::DiffRow& r : plan.rows) {
      // List entries and numbers are the program's own texts, device texts are escaped.
      const auto shown = [&r](const std::string& v) { return r.deviceText ? quotedDeviceText(v) : v; };
      rows.push_back({r.setting, shown(r.device), shown(r.file)});
    }
    printTable(out, rows);
  }
  if (!plan.blocks.empty()) {
    out << "blocks that change:";
    for (const site::BlockChange& change : plan.blocks) out << ' ' << runsText(change);
    out << '\n';
  }
  if (!plan.pageSet.empty()) {
    out << "set by the pages, not as in the file:";
    for (const site::BlockChange& change : plan.pageSet) out << ' ' << runsText(change);
    out << '\n';
  }
  if (!plan.notInFile.empty()) {
    out << "not in the file, left as they are:";
    for (const std::string& name : plan.notInFile) out << ' ' << name;
    out << '\n';
  }
}

// Linear search by MAC text: if the file repeats a MAC the first entry wins, and nullptr means
// none.
const site::SiteDevice* entryFor(const site::SiteDocument& file, const std::string& mac) {
  for (const site::SiteDevice& device : file.devices) {
    if (device.record.macText() == mac) return &device;
  }
  return nullptr;
}

}  // namespace

std::optional<site::SiteDocument> loadSite(const std::string& path, std::ostream& err) {
  site::ParsedSite parsed = site::readSiteFile(path);
  if (!parsed.ok) {
    err << "tavrik-cli: " << parsed.error << "; nothing done\n";
    return std::nullopt;
  }
  return std::move(parsed.document);
}

int runExportCommand(const SiteArgs& args, const SearchResult& found, Transport& transport, const SiteCommandIo& io) {
  // An empty rig must not replace a kept one: most often the search missed.
  if (found.table.empty()) {
    io.err << "tavrik-cli: no device answered; " << args.file << " is left as it was\n";
    return kExitNoAnswer;
  }
  const site::ExportOptions options{args.settings, args.withSecrets};
  // The callback always returns true, so the export is never cut short; lines count from 1 and
  // print only with --settings.
  const auto progress = [&io, &options](std::size_t done, std::size_t total, const site::SiteDevice& next) {
    if (options.settings) io.err << "reading " << done + 1 << '/' << total << ' ' << deviceLabel(next.record) << '\n';
    return true;
  };
  const site::ExportResult result = site::exportSite(listedDevices(found), transport, options, progress);
  // Each device's settings error is printed here, whether or not the file is written afterwards.
  for (const site::SiteDevice& device : result.document.devices) {
    if (device.settings && !device.settings->error.empty())
      io.err << "tavrik-cli: " << deviceLabel(device.record) << ": " << device.settings->error
             << (args.partial ? "; listed with its error\n" : "\n");
  }
  // Without --partial, any failure leaves the file untouched; with it, the file is written and the
  // status is still 1 below.
  if (result.failures > 0 && !args.partial) {
    io.err << "tavrik-cli: " << result.failures << " device(s) could not be read whole; " << args.file
           << " is left as it was (add --partial to write what was read)\n";
    return kExitNoAnswer;
  }
  // withSecrets goes to the writer as well as to the export options.
  const std::string problem = site::writeSiteFile(args.file, site::toJson(result.document), args.withSecrets);
  if (!problem.empty()) {
    io.err << "tavrik-cli: " << problem << '\n';
    return kExitNoAnswer;
  }
  io.out << result.document.devices.size() << " device(s) written to " << args.file
         << (args.settings ? " with their settings" : "");
  if (result.failures > 0) io.out << "; " << result.failures << " could not be read whole";
  io.out << '\n';
  return result.failures > 0 ? kExitNoAnswer : kExitOk;
}

int runImportCommand(const site::SiteDocument& file, const SearchResult& found, bool json, const SiteCommandIo& io) {
  // compared holds only the devices that differ, so an empty list is the match case, with status
  // 0.
  const auto compared = site::compareSite(file, found.table.entries());
  if (json) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const site::ComparedDevice& d : compared) {
      nlohmann::ordered_json changes = nlohmann::ordered_json::array();
      for (const site::FieldChange& c : d.changes)
        changes.push_back({{"field", c.field}, {"file", jsonDeviceText(c.file)}, {"now", jsonDeviceText(c.now)}});
      list.push_back({{"difference", site::differenceText(d.difference)},
                      {"mac", d.record.macText()},
                      {"key", d.record.keyHex()},
                      {"model", modelName(d.record.typeCode())},
                      {"changes", changes}});
    }
    io.out << list.dump(2) << '\n';
    return compared.empty() ? kExitOk : kExitDiffers;
  }
  std::vector<Row> rows{{"difference", "MAC", "model", "field", "file", "now"}};
  for (const site::ComparedDevice& d : compared) {
    const std::string model = modelName(d.record.typeCode());
    // A differing device with no field changes still gets one row, with blank field columns.
    if (d.changes.empty()) rows.push_back({site::differenceText(d.difference), d.record.macText(), model, "", "", ""});
    for (const site::FieldChange& c : d.changes) {
      rows.push_back({site::differenceText(d.difference), d.record.macText(), model, c.field,
                      escapedDeviceText(c.file), escapedDeviceText(c.now)});
    }
  }
  if (compared.empty()) {
    io.out << "the " << found.table.size() << " device(s) answering match the file\n";
  } else {
    printTable(io.out, rows);
  }
  return compared.empty() ? kExitOk : kExitDiffers;
}

int runRestoreCommand(const site::SiteDocument& file, const SiteArgs& args, const SummaryInfo& target,
                      Transport& transport, const SiteCommandIo& io) {
  // Without --from, the entry is looked up by the target's own MAC.
  const std::string source = args.fromMac.empty() ? target.macText() : args.fromMac;
  const site::SiteDevice* saved = entryFor(file, source);
  if (!saved) {
    io.err << "tavrik-cli: " << args.file << " holds no device " << source
           << (args.fromMac.empty() ? "; name the file's device with --from MAC" : "") << "; nothing written\n";
    return kExitUsage;
  }
  site::SiteRestore restore(*saved, target, transport, args.keepIdentity);
  const site::RestorePlan plan = restore.plan();
  if (!plan.refusal.empty()) {
    io.err << "tavrik-cli: " << plan.refusal << '\n';
    // A refusal is a usage error, except when it came from a failed read of the device.
    return plan.readFailed ? kExitNoAnswer : kExitUsage;
  }
  io.out << (plan.clone ? "clone " + source + " onto " : "restore ") << deviceLabel(target) << " from " << args.file
         << (plan.clone ? (args.keepIdentity ? " (its name and addresses kept)" : " (name and addresses copied too)")
                        : "")
         << '\n';
  printPlan(io.out, plan);
  // The plan prints before this check, so a dry run and a confirmed write show the same diff.
  if (!plan.changes()) {
    io.out << "the device holds the file's settings already; nothing written\n";
    return kExitOk;
  }
  // Without --yes nothing is written and the status is 0; the hint to add --yes is left out under
  // --dry-run.
  if (!args.yes) {
    io.out << "nothing written" << (args.dryRun ? "" : "; add --yes to write these settings") << '\n';
    return kExitOk;
  }
  const OperationReport report = restore.write();
  printOutcomes(io.out, report);
  if (report.outcomes.empty()) io.out << "nothing written: the pages build the device's own blocks\n";
  return report.failed() ? kExitNoAnswer : kExitOk;
}

}  // namespace tavrik::cli
