#pragma once
// "Address Devices…": reads the chosen devices in the background, previews
// the plan their rules give (device, setting, now -> planned, with the
// conflicts named), plans again on every rule change from what was read,
// and writes device after device with progress and Cancel between them.
// Its reads and its write run on the window's exchange worker as one job
// over every chosen device, so that a device another dialog's job holds is
// refused by name and no other job touches the chosen devices meanwhile.
#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <vector>

#include <QDialog>

#include "core/exchange_worker.h"
#include "core/transport.h"
#include "sitefile/address_plan.h"
#include "sitefile/plan_writer.h"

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
  // devices". transport and worker must outlive the dialog.
  CAddressDevicesDlg(std::vector<SummaryInfo> devices, std::vector<SummaryInfo> rest, Transport& transport,
                     ExchangeWorker& worker, const QString& scope, QWidget* parent = nullptr);
  // Destroyed while its job runs: stops the job at its next device and
  // waits for it, since the job works on what the dialog owns.
  ~CAddressDevicesDlg() override;

  // Reads every device in the background, then shows the plan; a device
  // busy with another job is named in the status line and nothing is read.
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
  // Runs work on the worker, then finished on this thread; false, with
  // the busy device named in the status line, when a device is held.
  bool runJob(const QString& doing, std::function<void()> work, std::function<void()> finished);
  QString busyLine() const;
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
  ExchangeWorker& worker_;
  std::future<void> jobEnded_;  // ready once the last job submitted has ended
};

}  // namespace tavrik::site
