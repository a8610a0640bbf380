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
    bool changed = applyNetwork(key, report);
    for (int i = 0; i < portPageCount(); ++i) changed = applyPorts(key, i, report) || changed;
    if (changed) report.add(BlockId::Apply, outcomeOf(SendApply(transport_, key)));
  });
}

// Returns whether a write was attempted.
bool NodeOptionsModel::applyNetwork(const DeviceKey& key, OperationReport& report) {
  if (!networkRead_) {
    // Never seen from the device: writing page defaults would destroy its settings.
    report.add(BlockId::Network, Outcome::NotRead);
    return false;
  }
  const NetworkBlock candidate = basic_.buildCandidate(network_);
  if (candidate == network_) return false;
  const auto result = WriteNetworkBlock(transport_, key, candidate);
  if (result == ExchangeResult::Ok) network_ = candidate;
  report.add(BlockId::Network, outcomeOf(result));
  return true;
}

// Returns whether a write was attempted.
bool NodeOptionsModel::applyPorts(const DeviceKey& key, int page, OperationReport& report) {
  PortBinding& binding = ports_[static_cast<std::size_t>(page)];
  const BlockId id = portBlockId(binding.row.blockNumber);
  if (!binding.read) {
    report.add(id, Outcome::NotRead);
    return false;
  }
  const PortCandidate candidate = binding.page.buildCandidate(binding.lastRead);
  if (candidate.issue) {
    report.outcomes.push_back({id, Outcome::Invalid, candidate.issue, page + 1});
    return false;
  }
  if (candidate.block == binding.lastRead) return false;
  const auto result = WritePortBlock(transport_, key, binding.row.blockNumber, candidate.block);
  if (result == ExchangeResult::Ok) binding.lastRead = candidate.block;
  report.add(id, outcomeOf(result));
  return true;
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
