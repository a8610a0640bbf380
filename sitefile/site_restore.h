#pragma once
// Restore and clone: puts the settings a site file holds for one device
// onto a device of the same family, through that device's dialog model. The
// file's blocks are shown on the pages and Apply writes each block whose
// build differs from what the device holds; the diff is shown first.
// Blocks the calling thread for each exchange.
#include <memory>
#include <string>
#include <vector>

#include "core/transport.h"
#include "settings/operation_report.h"
#include "settings/device_settings.h"
#include "sitefile/site_document.h"

namespace tavrik::site {

struct DiffRow {
  std::string setting;  // "basic.device_name"
  std::string device;   // the value the device holds
  std::string file;     // the value the file gives it
  bool deviceText = false;  // the values are the device's 8-bit texts, else the program's UTF-8
};

// The bytes of one block that will change, as runs of offsets.
struct BlockChange {
  std::string block;
  std::vector<std::pair<std::size_t, std::size_t>> runs;  // first and last offset of each run
};

struct RestorePlan {
  std::string refusal;             // not "": nothing may be written, this says why
  std::vector<DiffRow> rows;       // named values that change
  std::vector<BlockChange> blocks; // blocks whose bytes change
  // Bytes the pages will not write as the file has them (a page rule sets
  // them, such as a single-node page's copy of node A into node B).
  std::vector<BlockChange> pageSet;
  std::vector<std::string> notInFile;  // blocks the device reads that the file lacks (left alone)
  bool clone = false;              // the file's device is another one
  bool readFailed = false;         // the refusal is a failed read of the device
  bool changes() const { return !rows.empty() || !blocks.empty(); }
};

class SiteRestore {
 public:
  // saved: the file's device; target: the device to write. keepIdentity
  // (for a clone only): the target keeps its name and addresses.
  SiteRestore(const SiteDevice& saved, const SummaryInfo& target, Transport& transport, bool keepIdentity = true);

  // Checks the file's entry against the target (type, settings present),
  // reads the target and shows the file's blocks on its pages. Nothing is
  // written. A refusal in the plan means write() must not be called.
  RestorePlan plan();

  // Writes the changed blocks (only after plan() gave no refusal).
  OperationReport write();

 private:
  std::string check() const;
  std::map<std::string, Bytes> planned(const std::map<std::string, Bytes>& device, RestorePlan& plan) const;

  SiteDevice saved_;
  std::unique_ptr<DeviceSettings> target_;
  bool keepIdentity_;
  bool planned_ = false;
};

}  // namespace tavrik::site
