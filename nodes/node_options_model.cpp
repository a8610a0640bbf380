/*
 * Drives one node's option dialog through its exchanges with the device. open() reads the
 * information, network and port blocks into last-read copies and onto the pages. ApplyChanges()
 * builds every page against its base copy, writes only the blocks that differ, then sends
 * OP_APPLY. restoreDefaults() sends a single command. Bindings hold the tab pages first and the
 * strip group's blocks after them, so an index below portPageCount() is a tab page. Reads and
 * writes pass through a StepGate that may stop them between blocks, and applyPending_ carries an
 * unfinished apply into the next ApplyChanges.
 */
#include "nodes/node_options_model.h"

#include "nodes/node_exchange.h"

namespace tavrik {

NodeOptionsModel::NodeOptionsModel(const NodeFamily& family, Transport& transport,
                                   const SummaryInfo& device, Sleeper& sleeper)
    : family_(family), transport_(transport), device_(device), sleeper_(sleeper), basic_(family.basicPage) {
  // One binding per family row, in tab order, so binding i is tab i + 1. The strip bindings
  // appended next come after all of them.
  for (const auto& row : family.portPages) ports_.push_back({row, makeTabPage(row.page)});
  bindStripBlocks();
}

// The strip group edits blocks of its own, read and written after the tabs'.
void NodeOptionsModel::bindStripBlocks() {
  if (family_.strip == StripStorage::None) return;
  // strip_ must exist before bind runs, since each strip page is built on a reference to it.
  strip_ = std::make_unique<StripLayoutModel>();
  const auto bind = [this](int blockNumber, StripPart part) {
    // The row's variant is unused: the page is the strip group, not a tab.
    ports_.push_back({PortPageRow{PortPageVariant{}, blockNumber, {}, "strip"},
                      std::make_unique<StripBlockPage>(*strip_, part)});
  };
  // StripBlock storage uses one binding, on block 3. Any other strip storage uses two, blocks 1
  // and 2, with the output part first.
  if (family_.strip == StripStorage::StripBlock) {
    bind(3, StripPart::StripBlock);
  } else {
    bind(1, StripPart::LyraOutput);
    bind(2, StripPart::LyraLayout);
  }
}

OperationReport NodeOptionsModel::withKey(const std::function<void(const DeviceKey&, OperationReport&)>& operation) {
  OperationReport report;
  operation(device_.key(), report);
  return report;
}

OperationReport NodeOptionsModel::open(StepGate& gate) {
  return withKey([this, &gate](const DeviceKey& key, OperationReport& report) {
    // The NodeB MAC line is hidden only after every block was read; a chain stopped early leaves
    // the panel as it was.
    if (readChain(key, gate, report) && !family_.keepsNodeBMac) panel_.nodeBMacVisible = false;
  });
}

bool NodeOptionsModel::readChain(const DeviceKey& key, StepGate& gate, OperationReport& report) {
  // Flags are cleared before the first read, so a rerun that stops early marks the unreached
  // blocks as never read and Apply skips them.
  networkRead_ = false;
  for (auto& binding : ports_) binding.read = false;
  // One step each for the information and network blocks plus one per binding; for example, two
  // tab pages and a two-block strip group make 6 steps.
  StepCounter steps(gate, 2 + portBlockCount());
  DeviceInfoBlock info{};
  // Reads go into a local that is copied only on success, so a failed read leaves the previous
  // copy untouched.
  if (!steps.exchange(BlockId::Info, report, [&] { return ReadDeviceInfo(transport_, key, info); })) return false;
  info_ = info;
  panel_.info = decodeDeviceInfo(info);

  NetworkBlock network{};
  if (!steps.exchange(BlockId::Network, report, [&] { return ReadNetworkBlock(transport_, key, network); }))
    return false;
  network_ = network;
  networkRead_ = true;
  basic_.showBlock(network);

  for (auto& binding : ports_) {
    const int number = binding.row.blockNumber;
    PortBlock block{};
    if (!steps.exchange(portBlockId(number), report, [&] { return ReadPortBlock(transport_, key, number, block); }))
      return false;
    binding.lastRead = block;
    binding.read = true;
    binding.page->showBlock(block);
  }
  return true;
}

OperationReport NodeOptionsModel::ApplyChanges(StepGate& gate) {
  return withKey([this, &gate](const DeviceKey& key, OperationReport& report) {
    std::vector<PendingWrite> writes;
    bool valid = buildNetwork(writes, report);
    // buildPorts is evaluated before &&, so every page is built and every invalid page gets its
    // own Invalid outcome, not only the first.
    for (std::size_t i = 0; i < ports_.size(); ++i) valid = buildPorts(static_cast<int>(i), writes, report) && valid;
    if (!valid) return;  // a refusal writes nothing
    writeAll(key, writes, gate, report);
  });
}

bool NodeOptionsModel::buildNetwork(std::vector<PendingWrite>& writes, OperationReport& report) {
  if (!networkRead_) {
    // Never seen from the device: writing page defaults would destroy its settings.
    report.add(BlockId::Network, Outcome::NotRead);
    // True because an unread block is skipped rather than invalid, so the other blocks may still
    // be written.
    return true;
  }
  if (auto issue = basic_.validate()) {
    report.outcomes.push_back({BlockId::Network, Outcome::Invalid, std::move(issue), 0});
    return false;
  }
  // Built on the staged copy when there is one, but compared with the device's copy, so staging a
  // block equal to the device writes nothing.
  const NetworkBlock candidate = basic_.buildCandidate(stagedNetwork_.value_or(network_));
  if (candidate == network_) return true;
  writes.push_back({BlockId::Network,
                    [candidate, this](const DeviceKey& key) { return WriteNetworkBlock(transport_, key, candidate); },
                    [candidate, this] { network_ = candidate; }});
  return true;
}

bool NodeOptionsModel::buildPorts(int page, std::vector<PendingWrite>& writes, OperationReport& report) {
  PortBinding& binding = ports_[static_cast<std::size_t>(page)];
  const BlockId id = portBlockId(binding.row.blockNumber);
  if (!binding.read) {
    report.add(id, Outcome::NotRead);
    return true;
  }
  const PortCandidate candidate = binding.page->buildCandidate(binding.staged.value_or(binding.lastRead));
  if (candidate.issue) {
    // Tab 0 is the basic page, so tab page 0 reports tab 1, while strip bindings (page >=
    // portPageCount()) report tab 0.
    const int tab = page < portPageCount() ? page + 1 : 0;  // the strip group sits on the basic tab
    report.outcomes.push_back({id, Outcome::Invalid, candidate.issue, tab});
    return false;
  }
  if (candidate.block == binding.lastRead) return true;
  const PortBlock block = candidate.block;
  const int number = binding.row.blockNumber;
  writes.push_back({id,
                    [block, number, this](const DeviceKey& key) { return WritePortBlock(transport_, key, number, block); },
                    [block, &binding] { binding.lastRead = block; }});
  return true;
}

// A failed write keeps its last-read copy, so the next Apply writes it again.
// Stopped after a write, the device holds settings not yet in use: the
// next Apply sends OP_APPLY.
void NodeOptionsModel::writeAll(const DeviceKey& key, const std::vector<PendingWrite>& writes, StepGate& gate,
                                OperationReport& report) {
  // For example, with nothing changed but the last OP_APPLY refused, there are zero writes and one
  // step, and only OP_APPLY goes out.
  const bool sendsApply = !writes.empty() || applyPending_;
  StepCounter steps(gate, static_cast<int>(writes.size()) + (sendsApply ? 1 : 0));
  for (const PendingWrite& pending : writes) {
    if (!steps.next(pending.block, report)) {
      // Stopped before a write: if the report already lists a written block, the device holds
      // settings not yet in use, so the next Apply must send OP_APPLY even with nothing to write.
      applyPending_ = applyPending_ || !report.written().empty();
      return;
    }
    const ExchangeResult result = pending.write(key);
    // Only a successful write replaces the last-read copy; after a failure the page still differs
    // from it, so the next Apply builds the write again.
    if (result == ExchangeResult::Ok) pending.keep();
    report.add(pending.block, outcomeOf(result));
    // Some devices need a pause after each block written, whatever the outcome.
    if (family_.pauseAfterWriteMs > 0) sleeper_.sleepMs(family_.pauseAfterWriteMs);
  }
  if (!sendsApply) return;
  if (!steps.next(BlockId::Apply, report)) {
    applyPending_ = true;
    return;
  }
  const ExchangeResult applied = SendApply(transport_, key);
  // Cleared only when the device takes OP_APPLY.
  applyPending_ = applied != ExchangeResult::Ok;
  report.add(BlockId::Apply, outcomeOf(applied));
}

bool NodeOptionsModel::stageNetwork(const NetworkBlock& saved) {
  if (!networkRead_) return false;
  stagedNetwork_ = saved;
  basic_.showBlock(saved);
  return true;
}

bool NodeOptionsModel::stagePorts(int page, const PortBlock& saved) {
  if (page < 0 || static_cast<std::size_t>(page) >= ports_.size()) return false;
  PortBinding& binding = ports_[static_cast<std::size_t>(page)];
  if (!binding.read) return false;
  binding.staged = saved;
  binding.page->showBlock(saved);
  return true;
}

const PortBlock& NodeOptionsModel::shownPorts(int page) const {
  // at() throws std::out_of_range for an index outside the bindings, strip bindings included.
  const PortBinding& binding = ports_.at(static_cast<std::size_t>(page));
  return binding.staged ? *binding.staged : binding.lastRead;
}

ConfirmResult NodeOptionsModel::confirm(StepGate& gate) {
  ConfirmResult result{ApplyChanges(gate), false};
  // Closing depends only on whether the report records a failed write.
  result.close = !result.report.writeFailed();
  return result;
}

OperationReport NodeOptionsModel::restoreDefaults() {
  return withKey([this](const DeviceKey& key, OperationReport& report) {
    report.add(BlockId::RestoreDefaults, outcomeOf(SendRestoreDefaults(transport_, key)));
  });
}

std::string NodeOptionsModel::sharedUniverseWarning() const {
  std::vector<OutputUniverse> outputs;
  for (const PortBinding& binding : ports_) {
    if (!binding.read) continue;  // a page never read holds no device's settings
    const auto page = binding.page->outputs();
    outputs.insert(outputs.end(), page.begin(), page.end());
  }
  // Qualified because the member of the same name hides the namespace function inside the class.
  return tavrik::sharedUniverseWarning(outputs);
}

void NodeOptionsModel::selectTab(int index) {
  // Accepts 0 through portPageCount() inclusive; three port pages allow 0 to 3.
  if (index >= 0 && index <= portPageCount()) visiblePage_ = index;
}

}  // namespace tavrik
