#pragma once
// export, import and restore: the site file on the command line
// (docs/site-file.md). Each takes the device list a search found, or the
// selected device, from the caller.
#include <optional>
#include <ostream>

#include "cli/cli_args.h"
#include "cli/device_lookup.h"
#include "core/transport.h"
#include "sitefile/site_document.h"

namespace tavrik::cli {

struct SiteCommandIo {
  std::ostream& out;
  std::ostream& err;
};

// The site file, checked whole; nullopt with the message on err.
std::optional<site::SiteDocument> loadSite(const std::string& path, std::ostream& err);

// Writes the found devices (and, with --settings, each one's settings, a
// progress line per device on err) to the file. 0, or 1 when a device's
// settings could not be read (it is in the file with its error) or the
// file could not be written.
int runExportCommand(const SiteArgs& args, const SearchResult& found, Transport& transport, const SiteCommandIo& io);

// Prints the devices missing, new and changed against the file, as a table
// or JSON. As diff: 0 when the rig matches the file, 1 when it differs.
int runImportCommand(const site::SiteDocument& file, const SearchResult& found, bool json, const SiteCommandIo& io);

// Shows the diff between the device and the file's settings and writes
// them with --yes. 2 when refused (another type, no such entry, no
// settings), 1 when a read or a write failed.
int runRestoreCommand(const site::SiteDocument& file, const SiteArgs& args, const SummaryInfo& target,
                      Transport& transport, const SiteCommandIo& io);

}  // namespace tavrik::cli
