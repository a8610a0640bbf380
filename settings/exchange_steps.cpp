/*
 * Numbers the steps of a chain for its gate and records every outcome, including a stop, in the
 * chain's report.
 */
#include "settings/exchange_steps.h"

namespace tavrik {

StepGate& noGate() {
  struct Open final : StepGate {
    bool proceed(const ExchangeStep&) override { return true; }
  };
  static Open gate;
  return gate;
}

bool StepCounter::next(BlockId block, OperationReport& report) {
  // done_ advances even for a stopped step: stopping the third of five reports {block, 3, 5}.
  if (gate_.proceed({block, ++done_, count_})) return true;
  report.add(block, Outcome::Stopped);
  return false;
}

bool StepCounter::exchange(BlockId block, OperationReport& report, const std::function<ExchangeResult()>& run) {
  if (!next(block, report)) return false;
  const ExchangeResult result = run();
  report.add(block, outcomeOf(result));
  return result == ExchangeResult::Ok;
}

}  // namespace tavrik
