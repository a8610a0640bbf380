#include "settings/outcome_text.h"

#include <algorithm>

#include "core/device_label.h"

namespace tavrik {
namespace {

std::string blockList(const std::vector<BlockId>& blocks) {
  std::string text;
  for (BlockId block : blocks) {
    if (!text.empty()) text += ", ";
    text += blockName(block);
  }
  return text;
}

bool restored(const OperationReport& report) {
  return std::any_of(report.outcomes.begin(), report.outcomes.end(), [](const BlockOutcome& o) {
    return o.block == BlockId::RestoreDefaults && o.outcome == Outcome::Ok;
  });
}

}  // namespace

std::string failureLine(std::string_view action, const OperationReport& report) {
  const std::string summary = report.summary();
  return summary.empty() ? std::string() : std::string(action) + ": " + summary;
}

std::string writeOutcomeLine(std::string_view action, const OperationReport& report) {
  const std::string written = blockList(report.written());
  std::string line = failureLine(action, report);
  if (!line.empty()) {
    if (report.refused() || (report.stopped() && written.empty())) return line + "; nothing written";
    return written.empty() ? line : line + "; written: " + written;
  }
  if (!written.empty()) return "Written: " + written;
  return report.applied() ? "Nothing changed; apply sent again" : "Nothing changed";
}

std::string RestoreOutcome::line() const {
  if (!restored(restore)) return failureLine("Default", restore);
  std::string line = "Default: factory settings restored";
  const std::string readFailures = reread.summary();
  return readFailures.empty() ? line : line + "; reading: " + readFailures;
}

RestoreOutcome restoreAndRead(DeviceSettings& settings, StepGate& gate) {
  RestoreOutcome outcome{settings.restoreDefaults(), {}};
  if (!outcome.restore.failed()) outcome.reread = settings.read(gate);
  return outcome;
}

std::string restoreQuestion(const SummaryInfo& device) {
  return "Restore the factory settings of " + deviceLabel(device) + "? All its settings will be lost.";
}

void DialogOutcome::record(const OperationReport& report) {
  if (restored(report)) steps_.push_back({true, {}});
  for (BlockId block : report.written()) {
    if (steps_.empty() || steps_.back().restore) steps_.push_back({});
    auto& blocks = steps_.back().blocks;
    if (std::find(blocks.begin(), blocks.end(), block) == blocks.end()) blocks.push_back(block);
  }
}

std::string DialogOutcome::paneText(std::string_view label) const {
  std::string text;
  for (const Step& step : steps_) {
    if (!text.empty()) text += "; ";
    text += step.restore ? std::string("factory settings restored") : "written " + blockList(step.blocks);
  }
  if (text.empty()) text = "nothing written";
  return std::string(label) + ": " + text + ".\n";
}

}  // namespace tavrik
