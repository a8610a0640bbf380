/*
 * Builds what the user is told after a dialog operation, from one or more OperationReports. Block
 * lists and failure lines are nested through templates, so each name is translated on its own.
 * writeOutcomeLine chooses among "nothing written", "written after failures", "written" and
 * "nothing changed" from the report's queries. restoreAndRead pairs a restore with the read that
 * follows it, and DialogOutcome gathers the reports of a dialog's life into steps for the
 * information pane.
 */
#include "settings/outcome_text.h"

#include <algorithm>

#include "core/device_label.h"
#include "core/user_text.h"

namespace tavrik {
namespace {

const UserTemplate kBlockList{TAVRIK_TEXT("ModelText", "%1, %2"), {Piece::Word, Piece::Word}};
const UserTemplate kNothingWritten{TAVRIK_TEXT("ModelText", "%1; nothing written"), {Piece::Word}};
const UserTemplate kWrittenAfter{TAVRIK_TEXT("ModelText", "%1; written: %2"), {Piece::Word, Piece::Word}};
const UserTemplate kWritten{TAVRIK_TEXT("ModelText", "Written: %1"), {Piece::Word}};
const UserTemplate kRestored{TAVRIK_TEXT("ModelText", "%1: factory settings restored"), {Piece::Word}};
const UserTemplate kRereadFailed{TAVRIK_TEXT("ModelText", "%1; reading: %2"), {Piece::Word, Piece::Word}};
const UserTemplate kRestoreQuestion{
    TAVRIK_TEXT("ModelText", "Restore the factory settings of %1? All its settings will be lost.")};
const UserTemplate kWrittenStep{TAVRIK_TEXT("ModelText", "written %1"), {Piece::Word}};
const UserTemplate kPaneLine{TAVRIK_TEXT("ModelText", "%1: %2.\n"), {Piece::Data, Piece::Word}};

// True when a RestoreDefaults outcome in the report is Ok.
bool restored(const OperationReport& report) {
  return std::any_of(report.outcomes.begin(), report.outcomes.end(), [](const BlockOutcome& o) {
    return o.block == BlockId::RestoreDefaults && o.outcome == Outcome::Ok;
  });
}

}  // namespace

// Names are nested left to right: [Network, Ports1, Apply] gives "network, ports1, apply", and an
// empty list gives "".
std::string blockList(const std::vector<BlockId>& blocks) {
  std::string text;
  for (BlockId block : blocks) {
    text = text.empty() ? std::string(blockName(block)) : kBlockList({text, blockName(block)});
  }
  return text;
}

std::string failureLine(std::string_view action, const OperationReport& report) {
  const std::string summary = report.summary();
  // An empty summary gives an empty line, which writeOutcomeLine reads as "no failures".
  return summary.empty() ? std::string() : fillText("%1: %2", {std::string(action), summary});
}

std::string writeOutcomeLine(std::string_view action, const OperationReport& report) {
  const std::string written = blockList(report.written());
  std::string line = failureLine(action, report);
  if (!line.empty()) {
    // A refusal means nothing was sent. After a stop, written blocks are still listed: a stop at
    // Ports2 after Network and Ports1 gives "Apply: ports2: stopped before it; written: network,
    // ports1".
    if (report.refused() || (report.stopped() && written.empty())) return kNothingWritten({line});
    return written.empty() ? line : kWrittenAfter({line, written});
  }
  if (!written.empty()) return kWritten({written});
  // With no failures and no settings block written, applied() tells an Apply that sent only
  // OP_APPLY apart from one that sent nothing.
  return report.applied() ? TAVRIK_TEXT("ModelText", "Nothing changed; apply sent again")
                          : TAVRIK_TEXT("ModelText", "Nothing changed");
}

std::string RestoreOutcome::line() const {
  // The restore's own failure is reported first; the reread's failures are added only after a
  // restore the device took.
  if (!restored(restore)) return failureLine(TAVRIK_TEXT("ModelText", "Default"), restore);
  const std::string line = kRestored({TAVRIK_TEXT("ModelText", "Default")});
  const std::string readFailures = reread.summary();
  return readFailures.empty() ? line : kRereadFailed({line, readFailures});
}

RestoreOutcome restoreAndRead(DeviceSettings& settings, StepGate& gate) {
  // reread stays an empty report when the restore failed, so line() and failed() find no read
  // outcomes in it.
  RestoreOutcome outcome{settings.restoreDefaults(), {}};
  if (!outcome.restore.failed()) outcome.reread = settings.read(gate);
  return outcome;
}

std::string restoreQuestion(const SummaryInfo& device) { return kRestoreQuestion({deviceLabel(device)}); }

// A taken restore opens a restore step. Written blocks join the last write step, and a new one is
// opened at the start or after a restore, each block kept once per step. Apply{Network}, Default,
// Apply{Network} gives "written network; factory settings restored; written network", while two
// Applies in a row merge into one step.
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
    const std::string done = step.restore ? std::string(TAVRIK_TEXT("ModelText", "factory settings restored"))
                                          : kWrittenStep({blockList(step.blocks)});
    text = text.empty() ? done : fillText("%1; %2", {text, done});
  }
  // A dialog that recorded no steps still gets a pane line.
  if (text.empty()) text = TAVRIK_TEXT("ModelText", "nothing written");
  return kPaneLine({std::string(label), text});
}

}  // namespace tavrik
