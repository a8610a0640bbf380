/*
 * Holds the four tab pages of the serial device server's option dialog, together with the blocks
 * read from the device. open() reads info and the four blocks in order, one gated step each. Each
 * successful read keeps a copy and fills its page, and the first failure stops the chain.
 * ApplyChanges() first validates every page that was read. It then builds all four candidates,
 * each from a staged block when there is one or else from the read copy. It writes only the
 * changed candidates, in the order network, wireless, serial, mode, and stops when the gate
 * refuses a step. The stage functions install a saved block as the base of later builds.
 */
#include "servers/server_options_model.h"

#include <functional>

#include "core/user_text.h"
#include "servers/server_exchange.h"

namespace tavrik {

namespace {

template <class Block>
using Reader = ExchangeResult (*)(Transport&, const DeviceKey&, Block&);
template <class Block>
using Writer = ExchangeResult (*)(Transport&, const DeviceKey&, const Block&);

// One read of the chain: the block becomes the copy and fills its page.
template <class Block>
bool readInto(Transport& transport, const DeviceKey& key, BlockId id, Reader<Block> read,
              std::optional<Block>& copy, const std::function<void(const Block&)>& fill, StepCounter& steps,
              OperationReport& report) {
  Block block{};
  // When exchange returns false the chain stops, and both the copy and the page keep their
  // previous contents.
  if (!steps.exchange(id, report, [&] { return read(transport, key, block); })) return false;
  copy = block;
  fill(block);
  return true;
}

// A block built from its page, and whether it differs from its copy.
template <class Block>
struct Candidate {
  BlockId id;
  std::optional<Block>* copy;  // nullopt inside: never read
  Block block{};

  // A block that was never read is never counted as changed. Otherwise the whole array is compared
  // byte for byte.
  bool changed() const { return *copy && block != **copy; }
};

template <class Block>
Candidate<Block> candidate(BlockId id, std::optional<Block>& copy, const std::function<Block(const Block&)>& build) {
  Candidate<Block> c{id, &copy};
  // An unread block keeps its zeroed bytes, which are never written because changed() is false for
  // it.
  if (copy) c.block = build(*copy);
  return c;
}

// Writes a candidate that differs from its copy; the copy follows a write
// the device took. False when the gate stopped before it.
template <class Block>
bool writeChanged(Transport& transport, const DeviceKey& key, const Candidate<Block>& c, Writer<Block> write,
                  StepCounter& steps, OperationReport& report) {
  // An unread block is reported and skipped, and returning true lets the blocks after it still be
  // written.
  if (!*c.copy) {
    report.add(c.id, Outcome::NotRead);
    return true;
  }
  if (!c.changed()) return true;
  if (!steps.next(c.id, report)) return false;
  const auto result = write(transport, key, c.block);
  // The copy moves to the written block only on Ok, so a failed write still differs from the copy
  // and is tried again on the next apply.
  if (result == ExchangeResult::Ok) *c.copy = c.block;
  report.add(c.id, outcomeOf(result));
  return true;
}

}  // namespace

ServerOptionsModel::ServerOptionsModel(Transport& transport, const SummaryInfo& device)
    : transport_(transport), device_(device) {}

std::array<std::string_view, ServerOptionsModel::kPageCount> ServerOptionsModel::tabTitles() {
  return {TAVRIK_TEXT("ModelText", "Basic settings"), TAVRIK_TEXT("ModelText", "Wireless settings"),
          TAVRIK_TEXT("ModelText", "Serial port settings"), TAVRIK_TEXT("ModelText", "Operation mode")};
}

OperationReport ServerOptionsModel::open(StepGate& gate) {
  OperationReport report;
  readChain(device_.key(), gate, report);
  return report;
}

bool ServerOptionsModel::readChain(const DeviceKey& key, StepGate& gate, OperationReport& report) {
  // The five steps are info and the four blocks.
  StepCounter steps(gate, 5);
  ServerInfo info{};
  if (!steps.exchange(BlockId::Info, report, [&] { return ReadServerInfo(transport_, key, info); })) return false;
  // The info fields change only after an Ok read.
  info_ = decodeServerInfo(info);
  infoBlock_ = info;
  // The && chain stops at the first failed read, so later copies and pages keep whatever they held
  // before.
  return readInto<ServerNetworkBlock>(transport_, key, BlockId::Network, ReadServerNetwork, network_,
                                      [this](const auto& b) { networkPage_.fill(b); }, steps, report) &&
         readInto<ServerWirelessBlock>(transport_, key, BlockId::Wireless, ReadServerWireless, wireless_,
                                       [this](const auto& b) { wirelessPage_.fill(b); }, steps, report) &&
         readInto<ServerSerialBlock>(transport_, key, BlockId::SerialPort, ReadServerSerial, serial_,
                                     [this](const auto& b) { serialPage_.fill(b); }, steps, report) &&
         readInto<ServerModeBlock>(transport_, key, BlockId::OperationMode, ReadServerMode, mode_,
                                   [this](const auto& b) { modePage_.fill(b); }, steps, report);
}

// Every page is checked before any block is written: one field that
// cannot be written stops them all, named, with its tab.
bool ServerOptionsModel::refuseInvalid(OperationReport& report) {
  const auto refuse = [&report](BlockId block, int page, std::optional<FieldIssue> issue) {
    if (!issue) return false;
    // The page number is the tab's position in tabTitles(). The serial page is not checked because
    // it has no validate().
    report.outcomes.push_back({block, Outcome::Invalid, std::move(issue), page});
    return true;
  };
  // Only blocks that were read are checked, and || stops at the first page that has an issue.
  return (network_ && refuse(BlockId::Network, 0, networkPage_.validate())) ||
         (wireless_ && refuse(BlockId::Wireless, 1, wirelessPage_.validate())) ||
         (mode_ && refuse(BlockId::OperationMode, 3, modePage_.validate()));
}

OperationReport ServerOptionsModel::ApplyChanges(StepGate& gate) {
  OperationReport report;
  if (refuseInvalid(report)) return report;
  const DeviceKey key = device_.key();
  // Every block is built before any is written.
  const auto network = candidate<ServerNetworkBlock>(BlockId::Network, network_,
                                                     [this](const auto& r) { return networkPage_.build(stagedNetwork_.value_or(r)); });
  const auto wireless = candidate<ServerWirelessBlock>(BlockId::Wireless, wireless_,
                                                       [this](const auto&) { return wirelessPage_.build(); });
  const auto serial = candidate<ServerSerialBlock>(BlockId::SerialPort, serial_,
                                                   [this](const auto& r) { return serialPage_.build(stagedSerial_.value_or(r)); });
  const auto mode = candidate<ServerModeBlock>(BlockId::OperationMode, mode_,
                                               [this](const auto& r) { return modePage_.build(stagedMode_.value_or(r)); });
  // The gate gets one step per changed block. If network and mode changed, it is given 2.
  StepCounter steps(gate, network.changed() + wireless.changed() + serial.changed() + mode.changed());
  if (!writeChanged<ServerNetworkBlock>(transport_, key, network, WriteServerNetwork, steps, report)) return report;
  const bool goesOn = writeChanged<ServerWirelessBlock>(transport_, key, wireless, WriteServerWireless, steps, report);
  // This runs whether or not the wireless write happened, and even when the gate stopped there. It
  // hands the page the current copy, which has already moved if the write was Ok.
  if (wireless_) wirelessPage_.setBase(*wireless_);
  // Serial is written only if the steps before it went on, and mode only if serial went on.
  if (goesOn && writeChanged<ServerSerialBlock>(transport_, key, serial, WriteServerSerial, steps, report))
    writeChanged<ServerModeBlock>(transport_, key, mode, WriteServerMode, steps, report);
  return report;
}

bool ServerOptionsModel::stageNetwork(const ServerNetworkBlock& saved) {
  if (!network_) return false;
  // The staged block becomes the base of later builds, while network_ stays the copy that changes
  // are measured against.
  stagedNetwork_ = saved;
  networkPage_.fill(saved);
  return true;
}

bool ServerOptionsModel::stageWireless(const ServerWirelessBlock& saved) {
  if (!wireless_) return false;
  wirelessPage_.fill(saved);  // the page keeps it as the base of its next build
  return true;
}

bool ServerOptionsModel::stageSerial(const ServerSerialBlock& saved) {
  if (!serial_) return false;
  stagedSerial_ = saved;
  serialPage_.fill(saved);
  return true;
}

bool ServerOptionsModel::stageMode(const ServerModeBlock& saved) {
  if (!mode_) return false;
  stagedMode_ = saved;
  modePage_.fill(saved);
  return true;
}

ConfirmResult ServerOptionsModel::confirm(StepGate& gate) {
  ConfirmResult result{ApplyChanges(gate), false};
  // The dialog closes unless the report shows a failed write.
  result.close = !result.report.writeFailed();
  return result;
}

void ServerOptionsModel::selectTab(int index) {
  // Indexes outside 0..kPageCount-1 are ignored, and the visible page stays as it was.
  if (index >= 0 && index < kPageCount) visiblePage_ = index;
}

}  // namespace tavrik
