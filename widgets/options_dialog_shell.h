#pragma once
// The frame every family's option dialog shares: the information panel on
// the left, the tab pages on the right, a status line, the button row, and
// the exchanges behind the buttons, run through the one device-settings
// interface: read at opening, Apply, Confirm (closes unless a write
// failed), Default (asks first, then reads the device again so that the
// pages show what it now holds). The status line says what each exchange
// wrote or why it failed; a field the model refuses is shown on its tab,
// focused, with the model's words and " Nothing was written.". A family
// dialog is a filler: it adds its panel and pages and says what they show.
//
// The exchanges run on an exchange worker, a block at a time: the status
// line says which block of how many, the pages fill as their blocks
// arrive, and Cancel stops between exchanges. While a job runs the pages
// are disabled and the dialog leaves the model alone; the job owns it.
// Default, Confirm and Apply wait for a complete read; a failed read
// offers "Read again".
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QDialog>
#include <QString>

#include "core/device_label.h"
#include "core/exchange_worker.h"
#include "settings/busy_text.h"
#include "settings/device_settings.h"
#include "settings/outcome_text.h"
#include "widgets/question_sink.h"
#include "widgets/validation_warning.h"

class QHBoxLayout;
class QLabel;
class QPushButton;
class QTabWidget;

namespace tavrik {

// One entry of the button row, left to right; Stretch is the row's gap.
struct ShellButton {
  enum class Role { Default, Confirm, Apply, Cancel, Stretch };
  Role role;
  QString text;
};

class COptionsDialogShell : public QDialog {
  Q_OBJECT
 public:
  // Reads nothing yet. settings must outlive the dialog; warn shows a
  // refused field, ask the question before Default.
  COptionsDialogShell(DeviceSettings& settings, const QString& title, const std::vector<ShellButton>& buttons,
                      WarningSink warn, QuestionSink ask, QWidget* parent);
  // Stops a job that runs: on a worker of the dialog's own it waits for the
  // exchange under way; on a shared worker (runOn) it does not wait.
  ~COptionsDialogShell() override;

  // Runs the exchanges on worker, whose other jobs may hold the device,
  // and keeps owner (what holds the settings) alive until the last job
  // ends, so that the dialog closes without waiting. Call before openDevice.
  // Without it the dialog runs them on a worker of its own.
  void runOn(ExchangeWorker& worker, std::shared_ptr<DeviceSettings> owner);

  // Starts reading the device and returns at once; the pages fill as the
  // blocks arrive. A failed read is named in the status line.
  void openDevice();

  // Closes the dialog (Esc, the title bar, Cancel while idle), stopping a
  // job that runs; see the destructor.
  void reject() override;

  // A job of the dialog runs; idle() is emitted once its outcome is shown.
  bool busy() const { return job_ != nullptr; }

  // What the dialog changed on the device so far, for the information pane.
  const DialogOutcome& outcome() const { return outcome_; }

 signals:
  void idle();

 protected:
  // The filler's parts: the information panel (once), then the tabs in
  // order, each with what puts the model's values into its controls.
  void setInformationPanel(QWidget* panel);
  void addPage(QWidget* page, const QString& title, std::function<void()> refresh);
  QTabWidget* tabs() const { return tabs_; }
  QLabel* statusLine() const { return status_; }

  // A page's validation warning as the user types ("" when it validates):
  // shown, else the settings' own warnings, else what the last exchange said.
  void showPageWarning(const QString& warning);

  // Puts what was read into the information panel.
  virtual void showInformation() = 0;

 private:
  // Runs work on the worker with a gate that shows each step; shown gets
  // its result back on the window's thread. False (said in the status
  // line) when the device is busy with another job.
  template <class Result>
  bool startJob(const char* doing, const char* verb, std::function<Result(StepGate&)> work,
                std::function<void(const Result&)> shown);
  // verb: a source text, marked for translation ("Reading").
  void showStep(const char* verb, const ExchangeStep& step);
  void endJob();
  void enableControls();

  void addButtons(const std::vector<ShellButton>& buttons);
  void readDevice();
  void apply();
  void confirm();
  void restoreDefaults();
  void cancelOrClose();
  void afterRead(const OperationReport& report, const std::string& line, bool problem);
  void showRead();
  void afterWrite(const char* action, const OperationReport& report);
  void showRefusal(const OperationReport& report);
  void showReport(const std::string& line, bool problem);
  void showStatus(const QString& text, bool problem);

  DeviceSettings& settings_;
  std::shared_ptr<DeviceSettings> owner_;  // with a shared worker: keeps settings_ alive for its jobs
  std::unique_ptr<ExchangeWorker> ownWorker_;
  ExchangeWorker* worker_ = nullptr;
  std::shared_ptr<JobControl> job_;  // the job that runs, or nullptr
  bool readComplete_ = false;        // every block was read: the pages may be edited and written
  WarningSink warn_;
  QuestionSink ask_;
  DialogOutcome outcome_;
  QHBoxLayout* top_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  QLabel* status_ = nullptr;
  QPushButton* readAgain_ = nullptr;
  std::vector<QPushButton*> writers_;  // Default, Confirm, Apply
  std::vector<std::function<void()>> refreshers_;  // one per tab
  QString reportText_;          // what the last exchange left to report, or ""
  bool reportProblem_ = false;  // reportText_ names a failure
};

// Runs Dialog modally on settings, reading on worker, when they are of the
// dialog's family (Settings); returns, once it has closed, the information
// pane's line of what it wrote, "" for another family's, or, with no
// dialog opened, that the device is busy with another job.
// sinks go to the dialog's constructor before its parent.
template <class Settings, class Dialog, class... Sinks>
std::string runOptionsDialog(std::shared_ptr<DeviceSettings> settings, ExchangeWorker& worker, QWidget* parent,
                             Sinks... sinks) {
  auto* family = dynamic_cast<Settings*>(settings.get());
  if (family == nullptr) return {};
  const std::string label = deviceLabel(settings->device());
  if (const auto doing = worker.busyWith(settings->device().key())) return busyText(label, *doing) + '\n';
  Dialog dialog(*family, sinks..., parent);
  dialog.runOn(worker, settings);
  dialog.openDevice();
  dialog.exec();
  return dialog.outcome().paneText(label);
}

}  // namespace tavrik
