/*
 * Names blocks and outcomes in translatable words and answers questions about a report's outcomes,
 * which are kept in the order they were handled. Each query scans every outcome, so it looks at
 * the whole report and not only its last step. summary and firstFailure build status text from the
 * outcomes that are not Ok, through the templates above, so that the window can translate each
 * piece.
 */
#include "settings/operation_report.h"

#include <algorithm>

#include "core/user_text.h"

namespace tavrik {

namespace {
// How failures are put together; the window translates each piece.
const UserTemplate kFailure{TAVRIK_TEXT("ModelText", "%1: %2"), {Piece::Word, Piece::Word}};
const UserTemplate kFailureWithIssue{TAVRIK_TEXT("ModelText", "%1: %2 (%3: %4)"),
                                     {Piece::Word, Piece::Word, Piece::Word, Piece::Word}};
const UserTemplate kNextFailure{TAVRIK_TEXT("ModelText", "%1; %2"), {Piece::Word, Piece::Word}};
}  // namespace

// The switch names every enumerator; RestoreDefaults breaks out to the return after it, which
// gives each path a return.
const char* blockName(BlockId block) {
  switch (block) {
    case BlockId::Device: return TAVRIK_TEXT("ModelText", "device");
    case BlockId::Info: return TAVRIK_TEXT("ModelText", "information");
    case BlockId::Network: return TAVRIK_TEXT("ModelText", "network");
    case BlockId::Ports1: return TAVRIK_TEXT("ModelText", "ports1");
    case BlockId::Ports2: return TAVRIK_TEXT("ModelText", "ports2");
    case BlockId::Ports3: return TAVRIK_TEXT("ModelText", "ports3");
    case BlockId::Apply: return TAVRIK_TEXT("ModelText", "apply");
    case BlockId::Wireless: return TAVRIK_TEXT("ModelText", "wireless");
    case BlockId::SerialPort: return TAVRIK_TEXT("ModelText", "serial port");
    case BlockId::OperationMode: return TAVRIK_TEXT("ModelText", "operation mode");
    case BlockId::RestoreDefaults: break;
  }
  return TAVRIK_TEXT("ModelText", "restore defaults");
}

// Likewise, NoDevice breaks out to the final return.
const char* outcomeText(Outcome outcome) {
  switch (outcome) {
    case Outcome::Ok: return TAVRIK_TEXT("ModelText", "ok");
    case Outcome::NoAnswer: return TAVRIK_TEXT("ModelText", "no answer");
    case Outcome::Refused: return TAVRIK_TEXT("ModelText", "refused");
    case Outcome::Unexpected: return TAVRIK_TEXT("ModelText", "unexpected reply");
    case Outcome::Invalid: return TAVRIK_TEXT("ModelText", "invalid");
    case Outcome::NotRead: return TAVRIK_TEXT("ModelText", "not read");
    case Outcome::Stopped: return TAVRIK_TEXT("ModelText", "stopped before it");
    case Outcome::NoDevice: break;
  }
  return TAVRIK_TEXT("ModelText", "no device");
}

// Relies on Ports1, Ports2 and Ports3 standing next to each other in BlockId: 1 gives Ports1, 3
// gives Ports3. Reordering the enum would change the result.
BlockId portBlockId(int blockNumber) {
  return static_cast<BlockId>(static_cast<int>(BlockId::Ports1) + blockNumber - 1);
}

// Each exchange result maps to the outcome of the same name; NoAnswer reaches the return after the
// switch.
Outcome outcomeOf(ExchangeResult result) {
  switch (result) {
    case ExchangeResult::Ok: return Outcome::Ok;
    case ExchangeResult::Refused: return Outcome::Refused;
    case ExchangeResult::Unexpected: return Outcome::Unexpected;
    case ExchangeResult::NoAnswer: break;
  }
  return Outcome::NoAnswer;
}

bool OperationReport::failed() const {
  return std::any_of(outcomes.begin(), outcomes.end(),
                     [](const BlockOutcome& o) { return o.outcome != Outcome::Ok; });
}

// Info and RestoreDefaults are never counted here, and NotRead is not counted either, since that
// block was never meant to go out. {Info: NoAnswer, Network: NotRead} gives false; {Network:
// Refused} gives true; {Device: NoDevice} gives true.
bool OperationReport::writeFailed() const {
  return std::any_of(outcomes.begin(), outcomes.end(), [](const BlockOutcome& o) {
    const bool written = o.block != BlockId::Info && o.block != BlockId::RestoreDefaults;
    return written && o.outcome != Outcome::Ok && o.outcome != Outcome::NotRead;
  });
}

// Only Invalid counts, the outcome a page validation failure records.
bool OperationReport::refused() const {
  return std::any_of(outcomes.begin(), outcomes.end(),
                     [](const BlockOutcome& o) { return o.outcome == Outcome::Invalid; });
}

bool OperationReport::stopped() const {
  return std::any_of(outcomes.begin(), outcomes.end(),
                     [](const BlockOutcome& o) { return o.outcome == Outcome::Stopped; });
}

// Device, Info, Apply and RestoreDefaults are left out. {Network Ok, Ports1 Refused, Apply Ok}
// gives [Network]; a block handled twice appears twice.
std::vector<BlockId> OperationReport::written() const {
  std::vector<BlockId> blocks;
  for (const auto& o : outcomes) {
    const bool settings = o.block != BlockId::Device && o.block != BlockId::Info && o.block != BlockId::Apply &&
                          o.block != BlockId::RestoreDefaults;
    if (settings && o.outcome == Outcome::Ok) blocks.push_back(o.block);
  }
  return blocks;
}

bool OperationReport::applied() const {
  return std::any_of(outcomes.begin(), outcomes.end(), [](const BlockOutcome& o) {
    return o.block == BlockId::Apply && o.outcome == Outcome::Ok;
  });
}

// Ok outcomes are skipped. Each failure reads "block: outcome", plus "(label: problem)" when it
// carries an issue, and a later failure is joined to the text so far as "text; failure". A report
// with no failures gives "".
std::string OperationReport::summary() const {
  std::string text;
  for (const auto& o : outcomes) {
    if (o.outcome == Outcome::Ok) continue;
    const std::string failure = o.issue ? kFailureWithIssue({blockName(o.block), outcomeText(o.outcome), o.issue->label,
                                                             o.issue->problem})
                                        : kFailure({blockName(o.block), outcomeText(o.outcome)});
    text = text.empty() ? failure : kNextFailure({text, failure});
  }
  return text;
}

// Unlike summary, this leaves out the issue's label and problem even when an issue is present.
std::string OperationReport::firstFailure() const {
  for (const BlockOutcome& o : outcomes) {
    if (o.outcome != Outcome::Ok) return kFailure({blockName(o.block), outcomeText(o.outcome)});
  }
  return "";
}

}  // namespace tavrik
