#pragma once
// A chain of exchanges (a read, an Apply) run a step at a time: before
// each exchange a gate hears which block comes next and may stop the chain
// there, so that a front end can show progress, fill what was read so far
// and cancel between exchanges, never inside one.
#include <functional>

#include "settings/operation_report.h"

namespace tavrik {

// The block whose exchange comes next: index of count, from 1.
struct ExchangeStep {
  BlockId block;
  int index = 0;
  int count = 0;
};

class StepGate {
 public:
  virtual ~StepGate() = default;
  // Called on the chain's thread before step's exchange, once the blocks
  // before it are in the model; false stops the chain before it.
  virtual bool proceed(const ExchangeStep& next) = 0;
};

// The gate of a chain run whole (the CLI, the site file): never stops.
StepGate& noGate();

// Numbers a chain's steps for its gate.
class StepCounter {
 public:
  StepCounter(StepGate& gate, int count) : gate_(gate), count_(count) {}
  // Before block's exchange: true to go on; false when the gate stops the
  // chain, with block reported Stopped.
  bool next(BlockId block, OperationReport& report);
  // Runs block's exchange as the next step unless the gate stops the chain
  // first; its outcome goes into report. True when the exchange went
  // through, false when it failed or was stopped.
  bool exchange(BlockId block, OperationReport& report, const std::function<ExchangeResult()>& run);

 private:
  StepGate& gate_;
  int count_;
  int done_ = 0;
};

}  // namespace tavrik
