#pragma once
// What the user is told after a dialog operation: the status line's text,
// the question before Default, and, when the dialog closes, the line the
// main window's information pane shows. Shared by every family's dialog.
#include <string>
#include <string_view>
#include <vector>

#include "core/summary_info.h"
#include "settings/device_settings.h"
#include "settings/operation_report.h"

namespace tavrik {

// "network, ports1, apply": the blocks' names in their order, a template of
// block names that the window translates name by name.
std::string blockList(const std::vector<BlockId>& blocks);

// Failures only: "Reading: information: no answer", "" when all went well.
std::string failureLine(std::string_view action, const OperationReport& report);

// After Apply or Confirm. Failures name themselves as in failureLine, then
// "; nothing written" after a refused page or a stop before any write, or
// "; written: ports1" for the blocks that went out all the same
// ("Apply: ports2: stopped before it; written: network, ports1"). Without failures: "Written: network,
// ports1"; "Nothing changed; apply sent again" when only an OP_APPLY that
// failed before went out; "Nothing changed" when nothing was sent.
std::string writeOutcomeLine(std::string_view action, const OperationReport& report);

// Default: the restore, and the read that follows it once the device took
// it, so that the dialog shows what the device now holds.
struct RestoreOutcome {
  OperationReport restore;
  OperationReport reread;  // empty when the restore failed

  // "Default: factory settings restored", with the read's failures after
  // it; the restore's own failure as failureLine says it.
  std::string line() const;
  bool failed() const { return restore.failed() || reread.failed(); }
};

// Runs settings.restoreDefaults() and, when it was taken, settings.read(gate).
RestoreOutcome restoreAndRead(DeviceSettings& settings, StepGate& gate = noGate());

// "Restore the factory settings of Pavo-DMX8 Stage left (192.168.1.20)?
// All its settings will be lost."
std::string restoreQuestion(const SummaryInfo& device);

// Everything one dialog changed on its device while it was open, in order.
class DialogOutcome {
 public:
  // Takes what an Apply, Confirm or Default did (never a read's report).
  void record(const OperationReport& report);

  // The information pane's line: "<label>: written network, ports1.\n",
  // "<label>: factory settings restored; written network.\n", or
  // "<label>: nothing written.\n".
  std::string paneText(std::string_view label) const;

 private:
  struct Step {
    bool restore = false;
    std::vector<BlockId> blocks;  // of a write step, each once
  };
  std::vector<Step> steps_;
};

}  // namespace tavrik
