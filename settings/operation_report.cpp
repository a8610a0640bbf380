#include "settings/operation_report.h"

#include <algorithm>

namespace tavrik {

const char* blockName(BlockId block) {
  switch (block) {
    case BlockId::Device: return "device";
    case BlockId::Info: return "information";
    case BlockId::Network: return "network";
    case BlockId::Ports1: return "ports1";
    case BlockId::Ports2: return "ports2";
    case BlockId::Ports3: return "ports3";
    case BlockId::Apply: return "apply";
    case BlockId::Wireless: return "wireless";
    case BlockId::SerialPort: return "serial port";
    case BlockId::OperationMode: return "operation mode";
    case BlockId::RestoreDefaults: break;
  }
  return "restore defaults";
}

const char* outcomeText(Outcome outcome) {
  switch (outcome) {
    case Outcome::Ok: return "ok";
    case Outcome::NoAnswer: return "no answer";
    case Outcome::Refused: return "refused";
    case Outcome::Unexpected: return "unexpected reply";
    case Outcome::Invalid: return "invalid";
    case Outcome::NotRead: return "not read";
    case Outcome::Stopped: return "stopped before it";
    case Outcome::NoDevice: break;
  }
  return "no device";
}

BlockId portBlockId(int blockNumber) {
  return static_cast<BlockId>(static_cast<int>(BlockId::Ports1) + blockNumber - 1);
}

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

bool OperationReport::writeFailed() const {
  return std::any_of(outcomes.begin(), outcomes.end(), [](const BlockOutcome& o) {
    const bool written = o.block != BlockId::Info && o.block != BlockId::RestoreDefaults;
    return written && o.outcome != Outcome::Ok && o.outcome != Outcome::NotRead;
  });
}

bool OperationReport::refused() const {
  return std::any_of(outcomes.begin(), outcomes.end(),
                     [](const BlockOutcome& o) { return o.outcome == Outcome::Invalid; });
}

bool OperationReport::stopped() const {
  return std::any_of(outcomes.begin(), outcomes.end(),
                     [](const BlockOutcome& o) { return o.outcome == Outcome::Stopped; });
}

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

std::string OperationReport::summary() const {
  std::string text;
  for (const auto& o : outcomes) {
    if (o.outcome == Outcome::Ok) continue;
    if (!text.empty()) text += "; ";
    text += std::string(blockName(o.block)) + ": " + outcomeText(o.outcome);
    if (o.issue) text += " (" + o.issue->label + ": " + o.issue->problem + ")";
  }
  return text;
}

std::string OperationReport::firstFailure() const {
  for (const BlockOutcome& o : outcomes) {
    if (o.outcome != Outcome::Ok) return std::string(blockName(o.block)) + ": " + outcomeText(o.outcome);
  }
  return "";
}

}  // namespace tavrik
