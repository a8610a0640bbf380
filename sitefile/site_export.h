#pragma once
// Export: the device list and, when asked, every device's settings read
// through its dialog model. A device that fails to answer is kept with its
// error and the export goes on. Runs on the calling thread (a worker in
// the window); blocks for each exchange.
#include <cstddef>
#include <functional>

#include "core/transport.h"
#include "sitefile/site_document.h"

namespace tavrik::site {

struct ExportOptions {
  bool settings = false;  // read every device's settings too
  bool secrets = false;   // keep Wi-Fi keys and passphrases (else zeroed and masked)
};

// Called before device `done` (0-based) of `total` is read; returning
// false stops the export there.
using ExportProgress = std::function<bool(std::size_t done, std::size_t total, const SiteDevice& next)>;

struct ExportResult {
  SiteDocument document;
  bool cancelled = false;
  std::size_t failures = 0;  // devices whose settings could not be read whole
};

// Reads one device's settings; error says what failed.
SavedSettings readSettings(const SummaryInfo& device, Transport& transport, bool secrets);

// The document of the listed devices (record, when and where found), with
// their settings when options.settings. A cancelled export keeps the
// devices read so far.
ExportResult exportSite(const std::vector<SiteDevice>& listed, Transport& transport, const ExportOptions& options,
                        const ExportProgress& progress = {});

}  // namespace tavrik::site
