#pragma once
// Writes a plan device after device: one device's failure does not stop
// the rest. No thread of its own: the window runs it on its exchange
// worker, the CLI calls it directly. Blocks the calling thread for each
// exchange; progress and cancel are called on that thread, between devices.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "settings/operation_report.h"
#include "sitefile/address_plan.h"

namespace tavrik::site {

enum class WriteState {
  Written,    // every changed block was taken
  Failed,     // a block was not taken (the report says which)
  Unchanged,  // the plan changes nothing on it: nothing sent
  Held,       // not written: it has conflicts and they were not accepted, or it was not read
  Cancelled,  // not reached: the user cancelled before it
};

// "written", "failed", "unchanged", "held", "cancelled".
const char* writeStateText(WriteState state);

struct DeviceWrite {
  SummaryInfo record;
  WriteState state = WriteState::Cancelled;
  OperationReport report;  // with Written and Failed: each block's outcome
  std::string text;        // the blocks taken ("network, apply"), the failures ("network: refused"), or why not written
};

struct PlanWriteResult {
  std::vector<DeviceWrite> devices;  // one per planned device, in plan order
  bool cancelled = false;
  std::size_t failures() const;
};

struct PlanWriteOptions {
  bool writeConflicting = false;  // write a device whose conflicts the user accepted (never an unread one)
  // Before each device: how many are done, of how many, and the next.
  std::function<void(std::size_t done, std::size_t total, const PlannedDevice& next)> progress;
  // Asked before each device; true stops the writing there.
  std::function<bool()> cancelled;
};

// Writes each planned device through its settings (inputs as planned:
// the same settings, in the same order).
PlanWriteResult writePlan(const AddressPlan& plan, const std::vector<PlanInput>& inputs,
                          const PlanWriteOptions& options);

}  // namespace tavrik::site
