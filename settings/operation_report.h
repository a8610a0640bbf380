#pragma once
// What a dialog operation did to each block, so that failures reach the
// user as a status line instead of passing in silence.
#include <optional>
#include <string>
#include <vector>

#include "settings/exchange_result.h"
#include "settings/field_issue.h"

namespace tavrik {

enum class BlockId {
  Device, Info, Network, Ports1, Ports2, Ports3, Apply, RestoreDefaults,
  Wireless, SerialPort, OperationMode,  // the serial device server's blocks 1 to 3
};

enum class Outcome {
  Ok,
  NoAnswer,  // nothing came back
  Refused,   // the right answer with a nonzero status
  Unexpected,  // only datagrams of the wrong length or code came back
  Invalid,   // a page field failed validation; the block was not written
  NotRead,   // its read failed at opening, so it is never written
  NoDevice,  // the selected index is outside the device table; nothing sent
  Stopped,   // the user stopped the chain before this block's exchange
};

struct BlockOutcome {
  BlockId block;
  Outcome outcome;
  std::optional<FieldIssue> issue;  // with Invalid: the field and its warning
  int page = -1;                    // with Invalid: the tab index of that page
};

// "information", "network", "ports1", ... "apply", "restore defaults",
// "wireless", "serial port", "operation mode".
const char* blockName(BlockId block);
// "ok", "no answer", "refused", "unexpected reply", "invalid", "not read",
// "no device", "stopped before it".
const char* outcomeText(Outcome outcome);

BlockId portBlockId(int blockNumber);  // 1..3
Outcome outcomeOf(ExchangeResult result);

struct OperationReport {
  std::vector<BlockOutcome> outcomes;  // in the order the blocks were handled

  void add(BlockId block, Outcome outcome) { outcomes.push_back({block, outcome, std::nullopt, -1}); }
  // Any outcome but Ok.
  bool failed() const;
  // A settings block that should have been written was not (refused, no
  // answer, invalid, or no device), or OP_APPLY was not taken; a skipped
  // unread block does not count.
  bool writeFailed() const;
  // A page failed validation, so nothing was sent.
  bool refused() const;
  // The user stopped the chain before its end.
  bool stopped() const;
  // Of an Apply, Confirm or Default: the settings blocks the device took, in
  // the order they were written (OP_APPLY and OP_RESTORE_DEFAULTS are no blocks).
  std::vector<BlockId> written() const;
  // An OP_APPLY was sent and taken.
  bool applied() const;
  // "network: refused; ports1: invalid (DMX 1 Frame Rate: 250 is not between
  // 0 and 40)", or "" when all went well.
  std::string summary() const;
  // "network: no answer" for the first outcome but Ok, "" when there is none.
  std::string firstFailure() const;
};

// What Confirm did, and whether its dialog may close.
struct ConfirmResult {
  OperationReport report;
  bool close = false;  // false when a block could not be written: the dialog stays open
};

}  // namespace tavrik
