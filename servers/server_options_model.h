#pragma once
// The serial device server's option dialog (COptionsDlg), the family of
// every type code no other family claims: reads the information and four
// blocks on opening, shows them on four pages, and writes back the blocks
// that changed. No OP_APPLY follows the writes; the family has no Default.
// Thin widgets bind to this model; it knows no windows.
#include <array>
#include <optional>
#include <string_view>

#include "core/summary_info.h"
#include "core/transport.h"
#include "settings/device_info_block.h"
#include "settings/exchange_steps.h"
#include "settings/operation_report.h"
#include "servers/op_mode_page.h"
#include "servers/serial_page.h"
#include "servers/server_blocks.h"
#include "servers/server_network_page.h"
#include "servers/wireless_page.h"

namespace tavrik {

class ServerOptionsModel {
 public:
  static constexpr std::string_view kDialogClass = "COptionsDlg";
  static constexpr int kPageCount = 4;

  // transport must outlive the model; every exchange addresses device.
  ServerOptionsModel(Transport& transport, const SummaryInfo& device);

  // "Basic settings", "Wireless settings", "Serial port settings", "Operation mode".
  static std::array<std::string_view, kPageCount> tabTitles();

  // The read chain: information, network, wireless, serial port,
  // operation mode, stopping at the first failure (its outcome ends the
  // report). Pages of blocks not read keep their empty state. gate hears
  // each block before its read and may stop the chain there.
  OperationReport open(StepGate& gate = noGate());

  // Checks every read page first: a field that cannot be written (an
  // incomplete address, a number out of its range, a text too long, a WEP
  // key or passphrase of the wrong form) ends Apply with that field's
  // issue and its tab (Outcome::Invalid), nothing written. Then builds
  // every read block from its page and writes each that differs from its
  // copy, in the order network, wireless, serial port, operation mode; a
  // failed write does not stop the later ones and leaves its copy,
  // so the next Apply sends it again. A block never read is never written.
  // gate hears each write before it goes out and may stop there.
  OperationReport ApplyChanges(StepGate& gate = noGate());

  // ApplyChanges, and whether the dialog may close (only when no block
  // failed to be written).
  ConfirmResult confirm(StepGate& gate = noGate());

  // Tab change: the page at the tab's index (0..3) becomes the visible one.
  void selectTab(int index);
  int visiblePage() const { return visiblePage_; }

  // The Basic Information panel, empty until the information is read.
  const DeviceInfo& info() const { return info_; }

  ServerNetworkPageModel& networkPage() { return networkPage_; }
  const ServerNetworkPageModel& networkPage() const { return networkPage_; }
  WirelessPageModel& wirelessPage() { return wirelessPage_; }
  const WirelessPageModel& wirelessPage() const { return wirelessPage_; }
  SerialPageModel& serialPage() { return serialPage_; }
  const SerialPageModel& serialPage() const { return serialPage_; }
  OpModePageModel& modePage() { return modePage_; }
  const OpModePageModel& modePage() const { return modePage_; }

  // A saved copy of a block (from a site file) shown on its page and used
  // as the base Apply builds on, in place of the copy, which stays the
  // device's. False, with nothing changed, for a block never read.
  bool stageNetwork(const ServerNetworkBlock& saved);
  bool stageWireless(const ServerWirelessBlock& saved);
  bool stageSerial(const ServerSerialBlock& saved);
  bool stageMode(const ServerModeBlock& saved);

  // The information reply as read; nullopt until then.
  const std::optional<ServerInfo>& infoBlock() const { return infoBlock_; }
  // The copies as read or last written; nullopt for a block never read.
  const std::optional<ServerNetworkBlock>& network() const { return network_; }
  const std::optional<ServerWirelessBlock>& wireless() const { return wireless_; }
  const std::optional<ServerSerialBlock>& serial() const { return serial_; }
  const std::optional<ServerModeBlock>& mode() const { return mode_; }

 private:
  bool readChain(const DeviceKey& key, StepGate& gate, OperationReport& report);
  bool refuseInvalid(OperationReport& report);

  Transport& transport_;
  SummaryInfo device_;
  DeviceInfo info_;
  std::optional<ServerInfo> infoBlock_;
  ServerNetworkPageModel networkPage_;
  WirelessPageModel wirelessPage_;
  SerialPageModel serialPage_;
  OpModePageModel modePage_;
  std::optional<ServerNetworkBlock> network_;
  std::optional<ServerWirelessBlock> wireless_;
  std::optional<ServerSerialBlock> serial_;
  std::optional<ServerModeBlock> mode_;
  // Saved copies Apply builds on instead of the copies above.
  std::optional<ServerNetworkBlock> stagedNetwork_;
  std::optional<ServerSerialBlock> stagedSerial_;
  std::optional<ServerModeBlock> stagedMode_;
  int visiblePage_ = 0;
};

}  // namespace tavrik
