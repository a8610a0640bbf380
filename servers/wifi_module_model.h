#pragma once
// The Wi-Fi module's option dialog (CRT5350OptionsDlg): Basic Information
// and one page that changes the module's address and subnet mask. It
// speaks the node form of the requests and seals its block with a check
// word of its own; no OP_APPLY follows a write.
#include <optional>
#include <string>
#include <string_view>

#include "core/ipv4.h"
#include "core/summary_info.h"
#include "core/transport.h"
#include "core/user_text.h"
#include "servers/server_blocks.h"
#include "settings/device_info_block.h"
#include "settings/exchange_steps.h"
#include "settings/ipv4_field.h"
#include "settings/operation_report.h"
#include "settings/text_field.h"

namespace tavrik {

// The "Basic Settings" page (CGenBasicSettingDlg). The device name is shown
// read-only and goes back byte for byte; the gateway field is hidden and
// never filled.
struct WifiModulePage {
  TextField deviceName{TAVRIK_TEXT("ModelText", "Device Name"), wifinet::kNameSize};
  Ipv4Field ip{TAVRIK_TEXT("ModelText", "Local IP")};
  Ipv4Field mask{TAVRIK_TEXT("ModelText", "Subnet Mask")};
};

class WifiModuleModel {
 public:
  static constexpr std::string_view kDialogClass = "CRT5350OptionsDlg";
  static constexpr std::string_view kNote = TAVRIK_TEXT(
      "ModelText",
      "This page is a temporary configuration, after power off loss, mainly for the convenience of changing IP "
      "address into the Webpage configuration");

  // transport must outlive the model; every exchange addresses device.
  WifiModuleModel(Transport& transport, const SummaryInfo& device);

  // Reads the information, then (only if that succeeded) the network block.
  // Run again (after Default), a block not read again counts as never read.
  // gate hears each block before its read and may stop the chain there.
  OperationReport open(StepGate& gate = noGate());

  // Refuses an incomplete or invalid address (Outcome::Invalid, the field
  // named, nothing written); else builds the block (address and mask from
  // the page, the name and the bytes no page shows from the copy, its check
  // word) and writes it when it differs from the copy. Never writes a block
  // that was not read. gate hears the write before it goes out.
  OperationReport ApplyChanges(StepGate& gate = noGate());
  ConfirmResult confirm(StepGate& gate = noGate());

  // "Default": one OP_RESTORE_DEFAULTS; the copy stays until open() reads
  // the device again.
  OperationReport restoreDefaults();

  // The device every exchange addresses.
  const SummaryInfo& device() const { return device_; }

  const DeviceInfo& info() const { return info_; }
  WifiModulePage& page() { return page_; }
  const WifiModulePage& page() const { return page_; }
  const std::optional<WifiModuleNetworkBlock>& network() const { return network_; }

  // Shows a saved copy of the block (from a site file) on the page and
  // makes it the base Apply builds on; the copy stays the device's. False
  // when the block was not read.
  bool stageNetwork(const WifiModuleNetworkBlock& saved);
  // The information reply as read; nullopt until then.
  const std::optional<DeviceInfoBlock>& infoBlock() const { return infoBlock_; }

  // The block Apply would send, built from the page and a copy; call only
  // while both addresses are complete.
  WifiModuleNetworkBlock build(const WifiModuleNetworkBlock& copy) const;

 private:
  void showBlock(const WifiModuleNetworkBlock& block);

  Transport& transport_;
  SummaryInfo device_;
  DeviceInfo info_;
  WifiModulePage page_;
  std::optional<DeviceInfoBlock> infoBlock_;
  std::optional<WifiModuleNetworkBlock> network_;
  std::optional<WifiModuleNetworkBlock> staged_;  // what Apply builds on instead of network_
};

}  // namespace tavrik
