/*
 * Writes a plan's devices one at a time. writePlan pairs plan.devices[i] with inputs[i]. It asks
 * the cancel callback before each device, and once cancellation is seen it marks every remaining
 * device Cancelled without calling progress. writeOne holds a device whose conflicts are not
 * accepted and leaves a device with no changes unsent. Otherwise it applies the settings and sets
 * the state from the report.
 */
#include "sitefile/plan_writer.h"

#include "core/user_text.h"
#include "settings/outcome_text.h"

namespace tavrik::site {

namespace {

const UserTemplate kNotWritten{TAVRIK_TEXT("ModelText", "not written: %1 (%2)"), {Piece::Word, Piece::Word}};

// "network, ports1, apply": what the device took.
std::string blocksText(const OperationReport& report) {
  std::vector<BlockId> blocks;
  for (const BlockOutcome& o : report.outcomes) blocks.push_back(o.block);
  return blockList(blocks);
}

bool accepted(const PlannedDevice& d, bool writeConflicting) {
  for (const PlanConflict& c : d.conflicts) {
    // A NotRead conflict always holds the device; any conflict holds it unless writeConflicting is
    // set; with no conflicts the device is accepted.
    if (c.kind == ConflictKind::NotRead || !writeConflicting) return false;
  }
  return true;
}

DeviceWrite writeOne(const PlannedDevice& d, DeviceSettings& settings, bool writeConflicting) {
  DeviceWrite w{d.record, WriteState::Unchanged, {}, TAVRIK_TEXT("ModelText", "nothing to change; nothing sent")};
  if (!accepted(d, writeConflicting)) {
    w.state = WriteState::Held;
    // Only the first conflict is named; the list is non-empty here, because accepted returns false
    // only from inside its loop.
    w.text = kNotWritten({conflictKindText(d.conflicts.front().kind), d.conflicts.front().text});
    return w;
  }
  if (d.changes.empty()) return w;
  // changes only decides whether to send; what is sent is whatever the settings now hold.
  w.report = settings.apply();
  w.state = w.report.failed() ? WriteState::Failed : WriteState::Written;
  w.text = w.report.failed() ? w.report.summary() : blocksText(w.report);
  // An empty report overrides both Written and Failed with Unchanged.
  if (w.report.outcomes.empty()) {
    // The pages built the device's own blocks after all.
    w.state = WriteState::Unchanged;
    w.text = TAVRIK_TEXT("ModelText", "the pages build the blocks the device holds; nothing sent");
  }
  return w;
}

}  // namespace

const char* writeStateText(WriteState state) {
  switch (state) {
    case WriteState::Written: return TAVRIK_TEXT("ModelText", "written");
    case WriteState::Failed: return TAVRIK_TEXT("ModelText", "failed");
    case WriteState::Unchanged: return TAVRIK_TEXT("ModelText", "unchanged");
    case WriteState::Held: return TAVRIK_TEXT("ModelText", "held");
    case WriteState::Cancelled: return TAVRIK_TEXT("ModelText", "cancelled");
  }
  return "";
}

std::size_t PlanWriteResult::failures() const {
  std::size_t count = 0;
  for (const DeviceWrite& d : devices) count += d.state == WriteState::Failed ? 1 : 0;
  return count;
}

PlanWriteResult writePlan(const AddressPlan& plan, const std::vector<PlanInput>& inputs,
                          const PlanWriteOptions& options) {
  PlanWriteResult result;
  const std::size_t total = plan.devices.size();
  for (std::size_t i = 0; i < total; ++i) {
    const PlannedDevice& d = plan.devices[i];
    // Cancellation sticks: once seen, the callback is not asked again.
    if (!result.cancelled && options.cancelled && options.cancelled()) result.cancelled = true;
    if (result.cancelled) {
      result.devices.push_back({d.record, WriteState::Cancelled, {}, TAVRIK_TEXT("ModelText", "cancelled before it was written")});
      continue;
    }
    if (options.progress) options.progress(i, total, d);
    // inputs needs at least as many entries as the plan, in plan order.
    result.devices.push_back(writeOne(d, *inputs[i].settings, options.writeConflicting));
  }
  return result;
}

}  // namespace tavrik::site
