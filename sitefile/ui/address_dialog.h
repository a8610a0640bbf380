#pragma once
// "Address Devices…": reads the chosen devices in the background, previews
// the plan their rules give (device, setting, now -> planned, with the
// conflicts named), plans again on every rule change from what was read,
// and writes device after device with progress and Cancel between them.
// The transport is the background job's alone while a job runs (the dialog
// is modal).
#include <atomic>
#include <memory>
#include <optional>
#include <vector>

#include <QDialog>

#include "core/transport.h"
#include "sitefile/address_plan.h"
#include "sitefile/plan_writer.h"
#include "widgets/background_runner.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace tavrik::site {

class CAddressRulesForm;

class CAddressDevicesDlg : public QDialog {
  Q_OBJECT
 public:
  // devices in the list's order; rest: the other devices of the rig, whose
  // addresses and universes count for the conflicts; scope: "12 selected
  // devices".
  CAddressDevicesDlg(std::vector<SummaryInfo> devices, std::vector<SummaryInfo> rest, Transport& transport,
                     const QString& scope, std::unique_ptr<BackgroundRunner> runner = makeBackgroundRunner(),
                     QWidget* parent = nullptr);
  ~CAddressDevicesDlg() override;

  // Reads every device in the background, then shows the plan.
  void start();
  // Stops the running read or write before its next device.
  void cancel();
  // Close: while a read or write runs, cancels it instead (the dialog stays
  // to show what was done).
  void reject() override;

  const std::optional<AddressPlan>& plan() const { return plan_; }
  const std::optional<PlanWriteResult>& writeResult() const { return result_; }
  // The records the written devices gave when asked again after the write.
  const std::vector<SummaryInfo>& refreshedRecords() const { return refreshed_; }
  // The information pane's lines after a write, "" before one.
  QString paneText() const;

  CAddressRulesForm* rulesForm() const { return form_; }
  QTreeWidget* table() const { return table_; }
  QCheckBox* writeAnywayBox() const { return writeAnyway_; }
  QPushButton* writeButton() const { return write_; }
  QString statusText() const;

 signals:
  // "Reading 3 of 12: <device>", "Writing 3 of 12: <device>": emitted from
  // the background job before each device.
  void progressed(const QString& line);
  void readDone();
  void writeDone();

 private:
  void readAll();
  PlanWriteResult writeAll(bool writeConflicting);
  void write();
  void replan();
  void fillTable();
  void showOutcome();
  void setBusy(bool busy);
  void updateWrite();

  std::vector<std::unique_ptr<DeviceSettings>> settings_;
  std::vector<PlanInput> inputs_;
  std::vector<SummaryInfo> rest_;
  Transport& transport_;
  std::optional<AddressPlan> plan_;
  std::optional<PlanWriteResult> result_;
  std::vector<SummaryInfo> refreshed_;
  std::atomic<bool> cancelled_{false};
  bool busy_ = false;
  bool read_ = false;

  CAddressRulesForm* form_;
  QTreeWidget* table_;
  QLabel* status_;
  QCheckBox* writeAnyway_;
  QPushButton* write_;
  QPushButton* close_;
  // Last: destroyed first, so its jobs end while what they use is there.
  std::unique_ptr<BackgroundRunner> runner_;
};

}  // namespace tavrik::site
