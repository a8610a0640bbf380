#include "nodes/node_options_model.h"

namespace tavrik {

NodeOptionsModel::NodeOptionsModel(const NodeFamily& family, Transport& transport,
                                   const DeviceTable& table)
    : family_(family), transport_(transport), table_(table), basic_(family.basicPage) {
  for (const auto& row : family.portPages) ports_.push_back({row, PortPageModel(row.page)});
}

std::optional<DeviceKey> NodeOptionsModel::selectedKey() const {
  const SummaryInfo* entry = table_.selected();
  if (!entry) return std::nullopt;
  return entry->key();
}

OperationReport NodeOptionsModel::withSelectedKey(
    const std::function<void(const DeviceKey&, OperationReport&)>& operation) {
  OperationReport report;
  if (const auto key = selectedKey())
    operation(*key, report);
  else
    report.add(BlockId::Device, Outcome::NoDevice);
  return report;
}

OperationReport NodeOptionsModel::open() {
  return withSelectedKey([this](const DeviceKey& key, OperationReport& report) {
    if (readChain(key, report) && !family_.keepsNodeBMac) panel_.nodeBMacVisible = false;
  });
}

bool NodeOptionsModel::readChain(const DeviceKey& key, OperationReport& report) {
  DeviceInfoBlock info{};
  auto result = ReadDeviceInfo(transport_, key, info);
  report.add(BlockId::Info, outcomeOf(result));
  if (result != ExchangeResult::Ok) return false;
  panel_.info = decodeDeviceInfo(info);

  NetworkBlock network{};
  result = ReadNetworkBlock(transport_, key, network);
  report.add(BlockId::Network, outcomeOf(result));
  if (result != ExchangeResult::Ok) return false;
  network_ = network;
  networkRead_ = true;
  basic_.showBlock(network);

  for (auto& binding : ports_) {
    PortBlock block{};
    result = ReadPortBlock(transport_, key, binding.row.blockNumber, block);
    report.add(portBlockId(binding.row.blockNumber), outcomeOf(result));
    if (result != ExchangeResult::Ok) return false;
    binding.lastRead = block;
    binding.read = true;
    binding.page.showBlock(block);
  }
  return true;
}

OperationReport NodeOptionsModel::ApplyChanges() {
  return withSelectedKey([this](const DeviceKey& key, OperationReport& report) {
    std::vector<PendingWrite> writes;
    bool valid = buildNetwork(writes, report);
    for (int i = 0; i < portPageCount(); ++i) valid = buildPorts(i, writes, report) && valid;
    if (!valid) return;  // a refusal writes nothing
    writeAll(key, writes, report);
  });
}

bool NodeOptionsModel::buildNetwork(std::vector<PendingWrite>& writes, OperationReport& report) {
  if (!networkRead_) {
    // Never seen from the device: writing page defaults would destroy its settings.
    report.add(BlockId::Network, Outcome::NotRead);
    return true;
  }
  const NetworkBlock candidate = basic_.buildCandidate(network_);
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
  const PortCandidate candidate = binding.page.buildCandidate(binding.lastRead);
  if (candidate.issue) {
    report.outcomes.push_back({id, Outcome::Invalid, candidate.issue, page + 1});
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
void NodeOptionsModel::writeAll(const DeviceKey& key, const std::vector<PendingWrite>& writes,
                                OperationReport& report) {
  for (const PendingWrite& pending : writes) {
    const ExchangeResult result = pending.write(key);
    if (result == ExchangeResult::Ok) pending.keep();
    report.add(pending.block, outcomeOf(result));
  }
  if (writes.empty() && !applyPending_) return;
  const ExchangeResult applied = SendApply(transport_, key);
  applyPending_ = applied != ExchangeResult::Ok;
  report.add(BlockId::Apply, outcomeOf(applied));
}

ConfirmResult NodeOptionsModel::confirm() {
  ConfirmResult result{ApplyChanges(), false};
  result.close = !result.report.writeFailed();
  return result;
}

OperationReport NodeOptionsModel::restoreDefaults() {
  return withSelectedKey([this](const DeviceKey& key, OperationReport& report) {
    report.add(BlockId::RestoreDefaults, outcomeOf(SendRestoreDefaults(transport_, key)));
  });
}

void NodeOptionsModel::selectTab(int index) {
  if (index >= 0 && index <= portPageCount()) visiblePage_ = index;
}

}  // namespace tavrik
