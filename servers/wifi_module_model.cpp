#include "servers/wifi_module_model.h"

#include <algorithm>

#include "core/bytes.h"
#include "settings/shared_exchange.h"
#include "servers/server_exchange.h"

namespace tavrik {

namespace {

void copyRange(const WifiModuleNetworkBlock& from, WifiModuleNetworkBlock& to, std::size_t offset, std::size_t n) {
  std::copy_n(from.begin() + static_cast<std::ptrdiff_t>(offset), n, to.begin() + static_cast<std::ptrdiff_t>(offset));
}

}  // namespace

WifiModuleModel::WifiModuleModel(Transport& transport, const SummaryInfo& device)
    : transport_(transport), device_(device) {}

OperationReport WifiModuleModel::open() {
  OperationReport report;
  network_.reset();
  const DeviceKey key = device_.key();
  DeviceInfoBlock info{};
  auto result = ReadWifiModuleInfo(transport_, key, info);
  report.add(BlockId::Info, outcomeOf(result));
  if (result != ExchangeResult::Ok) return report;
  info_ = decodeDeviceInfo(info);
  infoBlock_ = info;
  WifiModuleNetworkBlock block{};
  result = ReadWifiModuleNetwork(transport_, key, block);
  report.add(BlockId::Network, outcomeOf(result));
  if (result != ExchangeResult::Ok) return report;
  network_ = block;
  showBlock(block);
  return report;
}

void WifiModuleModel::showBlock(const WifiModuleNetworkBlock& block) {
  page_.deviceName = getText(block, wifinet::kName, wifinet::kNameSize);
  std::copy_n(block.begin() + wifinet::kIp, 4, page_.ip.begin());
  std::copy_n(block.begin() + wifinet::kMask, 4, page_.mask.begin());
}

bool WifiModuleModel::stageNetwork(const WifiModuleNetworkBlock& saved) {
  if (!network_) return false;
  staged_ = saved;
  showBlock(saved);
  return true;
}

WifiModuleNetworkBlock WifiModuleModel::build(const WifiModuleNetworkBlock& copy) const {
  WifiModuleNetworkBlock block{};
  putText(block, wifinet::kName, wifinet::kNameSize, page_.deviceName);
  std::copy(page_.ip.begin(), page_.ip.end(), block.begin() + wifinet::kIp);
  std::copy(page_.mask.begin(), page_.mask.end(), block.begin() + wifinet::kMask);
  copyRange(copy, block, wifinet::kKept1, wifinet::kIp - wifinet::kKept1);
  copyRange(copy, block, wifinet::kKept2, wifinet::kKept2Size);
  sealWifiModuleBlock(block);
  return block;
}

OperationReport WifiModuleModel::ApplyChanges() {
  OperationReport report;
  if (!network_) {
    report.add(BlockId::Network, Outcome::NotRead);
    return report;
  }
  const WifiModuleNetworkBlock block = build(staged_.value_or(*network_));
  if (block == *network_) return report;
  const auto result = WriteWifiModuleNetwork(transport_, device_.key(), block);
  if (result == ExchangeResult::Ok) network_ = block;
  report.add(BlockId::Network, outcomeOf(result));
  return report;
}

ConfirmResult WifiModuleModel::confirm() {
  ConfirmResult result{ApplyChanges(), false};
  result.close = !result.report.writeFailed();
  return result;
}

OperationReport WifiModuleModel::restoreDefaults() {
  OperationReport report;
  report.add(BlockId::RestoreDefaults, outcomeOf(SendRestoreDefaults(transport_, device_.key())));
  return report;
}

}  // namespace tavrik
