#pragma once
// The option dialog every Art-Net node family follows: reads the selected
// device's blocks on opening, shows them on its pages, and writes back the
// blocks that changed. Thin widgets bind to this model; it knows no windows.
//
// Cancel needs nothing here: the dialog closes and nothing is sent.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/summary_info.h"
#include "core/sleeper.h"
#include "core/transport.h"
#include "nodes/basic_page.h"
#include "nodes/block_page.h"
#include "nodes/block_pages.h"
#include "settings/device_info_block.h"
#include "settings/exchange_steps.h"
#include "nodes/node_family.h"
#include "settings/operation_report.h"
#include "nodes/port_page.h"

namespace tavrik {

// The "Basic Information" panel: empty until the information block is read.
struct BasicInfoPanel {
  DeviceInfo info;
  bool nodeBMacVisible = true;
};


class NodeOptionsModel {
 public:
  // Creates the pages (lists filled, initial values) and zeroed last-read
  // copies. transport must outlive the model; every exchange addresses
  // device. sleeper waits out the family's pause after each block written.
  NodeOptionsModel(const NodeFamily& family, Transport& transport, const SummaryInfo& device,
                   Sleeper& sleeper = threadSleeper());

  const NodeFamily& family() const { return family_; }
  std::string_view dialogClass() const { return dialogClassOf(family_); }
  std::vector<std::string_view> tabTitles() const { return tabTitlesOf(family_); }

  // The read chain: information, network, then each port block in page
  // order, stopping at the first failure (its outcome ends the report).
  // After a complete chain a single-node family hides "NodeB MAC：".
  // Run again (after Default), a block the chain does not reach counts as
  // never read, so no copy from before is written back over the device.
  // gate hears each block before its read and may stop the chain there.
  OperationReport open(StepGate& gate = noGate());

  // Builds every block first (network, then the port blocks in page order).
  // When any page fails validation, its block is reported Invalid with the
  // field and nothing at all is sent. Otherwise writes each changed block in
  // that order, then OP_APPLY when a write was attempted or an earlier
  // OP_APPLY failed (the device may hold written settings not yet in use).
  // A block never read is skipped. No retries. gate hears each write and
  // the OP_APPLY before it goes out and may stop there: what was written
  // stays written, and the next Apply sends OP_APPLY.
  OperationReport ApplyChanges(StepGate& gate = noGate());

  // ApplyChanges, and whether the dialog may close: only when every block
  // was written and OP_APPLY, if sent, was taken.
  ConfirmResult confirm(StepGate& gate = noGate());

  // "Default": one OP_RESTORE_DEFAULTS; pages and last-read copies stay
  // until open() reads the device again.
  OperationReport restoreDefaults();

  // The device every exchange addresses.
  const SummaryInfo& device() const { return device_; }

  // Outputs of this device that carry one universe, as the pages of the
  // blocks read now hold them: the warning to show before Apply, or "".
  std::string sharedUniverseWarning() const;

  // Tab change: the page at the tab's index becomes the visible one
  // (0 basic page, 1.. port pages); other indices are ignored.
  void selectTab(int index);
  int visiblePage() const { return visiblePage_; }

  const BasicInfoPanel& basicInfo() const { return panel_; }
  BasicPageModel& basicPage() { return basic_; }
  const BasicPageModel& basicPage() const { return basic_; }
  int portPageCount() const { return static_cast<int>(family_.portPages.size()); }
  // Port page i (0-based, in tab order after the basic page) of an Art-Net family.
  PortPageModel& portPage(int i) { return tabPage<ArtNetPortPage>(i).model(); }
  const PortPageModel& portPage(int i) const { return tabPage<const ArtNetPortPage>(i).model(); }
  const PortPageRow& portPageRow(int i) const { return ports_.at(static_cast<std::size_t>(i)).row; }
  // Tab page i as its model class (GannetPortPageModel, KlingNetPageModel,
  // ...), which the row's page variant decides; std::bad_cast otherwise.
  template <class Page>
  Page& tabPage(int i) const {
    return dynamic_cast<Page&>(*ports_.at(static_cast<std::size_t>(i)).page);
  }
  // The strip group of the strip basic page, or nullptr for other families.
  StripLayoutModel* stripLayout() { return strip_.get(); }
  const StripLayoutModel* stripLayout() const { return strip_.get(); }

  // A saved copy of a block (from a site file) shown on its page and used
  // as the base that Apply builds on instead of the last-read copy, which
  // stays the device's: Apply then writes the block when the page's build
  // differs from the device. False, with nothing changed, for a block the
  // device did not read.
  bool stageNetwork(const NetworkBlock& saved);
  bool stagePorts(int page, const PortBlock& saved);  // page as in lastReadPorts

  // The information reply as last read (all zero until read).
  const DeviceInfoBlock& lastReadInfo() const { return info_; }
  // Last-read copies: all zero until read, replaced by successful writes.
  const NetworkBlock& lastReadNetwork() const { return network_; }
  // Of tab page i's block, then of the strip group's blocks (i from portPageCount()).
  const PortBlock& lastReadPorts(int page) const { return ports_.at(static_cast<std::size_t>(page)).lastRead; }
  // The block number (1 to 3) of the copy lastReadPorts(page) holds.
  int portBlockNumber(int page) const { return ports_.at(static_cast<std::size_t>(page)).row.blockNumber; }
  // How many port blocks the dialog edits (tab pages, then the strip group's).
  int portBlockCount() const { return static_cast<int>(ports_.size()); }
  // The copies the pages show: the staged one where a block is staged.
  const NetworkBlock& shownNetwork() const { return stagedNetwork_ ? *stagedNetwork_ : network_; }
  const PortBlock& shownPorts(int page) const;
  bool networkWasRead() const { return networkRead_; }
  bool portsWereRead(int page) const { return ports_.at(static_cast<std::size_t>(page)).read; }

 private:
  struct PortBinding {
    PortPageRow row;
    std::unique_ptr<BlockPage> page;
    PortBlock lastRead{};
    std::optional<PortBlock> staged{};  // what Apply builds on instead of lastRead
    bool read = false;
  };

  // Runs operation with the device's key.
  OperationReport withKey(const std::function<void(const DeviceKey&, OperationReport&)>& operation);
  // A changed block, built and ready to go out.
  struct PendingWrite {
    BlockId block;
    std::function<ExchangeResult(const DeviceKey&)> write;
    std::function<void()> keep;  // the write succeeded: the candidate becomes the last-read copy
  };

  bool readChain(const DeviceKey& key, StepGate& gate, OperationReport& report);
  // Each adds its write when the block changed; false (with the report
  // naming the field) when the page failed validation.
  bool buildNetwork(std::vector<PendingWrite>& writes, OperationReport& report);
  bool buildPorts(int page, std::vector<PendingWrite>& writes, OperationReport& report);
  void writeAll(const DeviceKey& key, const std::vector<PendingWrite>& writes, StepGate& gate,
                OperationReport& report);
  void bindStripBlocks();

  const NodeFamily& family_;
  Transport& transport_;
  SummaryInfo device_;
  Sleeper& sleeper_;
  BasicPageModel basic_;
  std::unique_ptr<StripLayoutModel> strip_;
  std::vector<PortBinding> ports_;  // the tab pages', then the strip group's
  DeviceInfoBlock info_{};
  NetworkBlock network_{};
  std::optional<NetworkBlock> stagedNetwork_;
  bool networkRead_ = false;
  bool applyPending_ = false;  // the last OP_APPLY was not taken
  BasicInfoPanel panel_;
  int visiblePage_ = 0;
};

}  // namespace tavrik
