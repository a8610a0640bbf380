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
  if (gate_.proceed({block, ++done_, count_})) return true;
  report.add(block, Outcome::Stopped);
  return false;
}

}  // namespace tavrik
