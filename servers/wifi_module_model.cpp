/*
 * Model behind the Wi-Fi module dialog. open reads the info block and then the network block in
 * two gated steps and keeps the network block as network_; showBlock copies its name, IP and mask
 * into the page fields. ApplyChanges checks IP and mask, builds a sealed block from staged_ or
 * network_ with the page values, writes it only when it differs, and on success makes it the new
 * network_. confirm applies and asks to close unless a write failed; restoreDefaults sends one
 * command.
 */
#include "servers/wifi_module_model.h"

#include <algorithm>

#include "settings/shared_exchange.h"
#include "servers/field_issues.h"
#include "servers/server_exchange.h"

namespace tavrik {

namespace {

// Reads the four address bytes starting at offset.
Ipv4 addressAt(const WifiModuleNetworkBlock& block, std::size_t offset) {
  Ipv4 address{};
  std::copy_n(block.begin() + static_cast<std::ptrdiff_t>(offset), 4, address.begin());
  return address;
}

void putAddress(WifiModuleNetworkBlock& block, std::size_t offset, const Ipv4& address) {
  std::copy(address.begin(), address.end(), block.begin() + static_cast<std::ptrdiff_t>(offset));
}

}  // namespace

WifiModuleModel::WifiModuleModel(Transport& transport, const SummaryInfo& device)
    : transport_(transport), device_(device) {}

OperationReport WifiModuleModel::open(StepGate& gate) {
  OperationReport report;
  // Clearing network_ first means that after a failed read ApplyChanges reports NotRead and
  // stageNetwork refuses.
  network_.reset();
  const DeviceKey key = device_.key();
  StepCounter steps(gate, 2);
  DeviceInfoBlock info{};
  // A failed info read returns before the network read, and info_ and infoBlock_ are set only
  // after a successful read.
  if (!steps.exchange(BlockId::Info, report, [&] { return ReadWifiModuleInfo(transport_, key, info); })) return report;
  info_ = decodeDeviceInfo(info);
  infoBlock_ = info;
  WifiModuleNetworkBlock block{};
  if (!steps.exchange(BlockId::Network, report, [&] { return ReadWifiModuleNetwork(transport_, key, block); }))
    return report;
  network_ = block;
  showBlock(block);
  return report;
}

void WifiModuleModel::showBlock(const WifiModuleNetworkBlock& block) {
  page_.deviceName.show(block, wifinet::kName);
  page_.ip.show(addressAt(block, wifinet::kIp));
  page_.mask.show(addressAt(block, wifinet::kMask));
}

bool WifiModuleModel::stageNetwork(const WifiModuleNetworkBlock& saved) {
  // Staging needs a block that was read, so it is refused until open has succeeded.
  if (!network_) return false;
  staged_ = saved;
  showBlock(saved);
  return true;
}

WifiModuleNetworkBlock WifiModuleModel::build(const WifiModuleNetworkBlock& copy) const {
  // Starting from a copy keeps every byte the page does not edit. Sealing comes after all fields
  // are put, so it covers the final content.
  WifiModuleNetworkBlock block = copy;
  page_.deviceName.put(block, wifinet::kName);
  putAddress(block, wifinet::kIp, page_.ip.value());
  putAddress(block, wifinet::kMask, page_.mask.value());
  sealWifiModuleBlock(block);
  return block;
}

OperationReport WifiModuleModel::ApplyChanges(StepGate& gate) {
  OperationReport report;
  if (!network_) {
    report.add(BlockId::Network, Outcome::NotRead);
    return report;
  }
  // The first invalid field ends the apply with an Invalid outcome, and nothing is written.
  for (const Ipv4Field* field : {&page_.ip, &page_.mask}) {
    if (auto issue = issueOf(*field)) {
      report.outcomes.push_back({BlockId::Network, Outcome::Invalid, std::move(issue), 0});
      return report;
    }
  }
  const WifiModuleNetworkBlock block = build(staged_.value_or(*network_));
  // An unchanged block gives an empty report without any exchange.
  if (block == *network_) return report;
  StepCounter steps(gate, 1);
  if (steps.exchange(BlockId::Network, report, [&] { return WriteWifiModuleNetwork(transport_, device_.key(), block); }))
    network_ = block;
  return report;
}

ConfirmResult WifiModuleModel::confirm(StepGate& gate) {
  ConfirmResult result{ApplyChanges(gate), false};
  result.close = !result.report.writeFailed();
  return result;
}

OperationReport WifiModuleModel::restoreDefaults() {
  OperationReport report;
  // The command is sent directly as one outcome, without the step gate.
  report.add(BlockId::RestoreDefaults, outcomeOf(SendRestoreDefaults(transport_, device_.key())));
  return report;
}

}  // namespace tavrik
