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
#include <functional>
#include <string>
#include <vector>

#include <QDialog>
#include <QString>

#include "core/device_label.h"
#include "settings/device_settings.h"
#include "settings/outcome_text.h"
#include "widgets/question_sink.h"
#include "widgets/validation_warning.h"

class QHBoxLayout;
class QLabel;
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

  // Reads the device under the wait cursor and shows what was read; a
  // failed read is named in the status line, the dialog stays usable.
  void openDevice();

  // What the dialog changed on the device so far, for the information pane.
  const DialogOutcome& outcome() const { return outcome_; }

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
  // The exchanges, one function each, so that each can move to a worker.
  OperationReport readDevice();
  OperationReport applyChanges();
  ConfirmResult confirmChanges();
  RestoreOutcome restoreAndReadDevice();

  void addButtons(const std::vector<ShellButton>& buttons);
  void apply();
  void confirm();
  void restoreDefaults();
  void showRead();
  void afterWrite(const char* action, const OperationReport& report);
  void showRefusal(const OperationReport& report);
  void showReport(const std::string& line, bool problem);
  void showStatus(const QString& text, bool problem);

  DeviceSettings& settings_;
  WarningSink warn_;
  QuestionSink ask_;
  DialogOutcome outcome_;
  QHBoxLayout* top_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  QLabel* status_ = nullptr;
  std::vector<std::function<void()>> refreshers_;  // one per tab
  QString reportText_;          // what the last exchange left to report, or ""
  bool reportProblem_ = false;  // reportText_ names a failure
};

// Reads the device and runs Dialog modally on settings, when they are of
// the dialog's family (Settings); returns, once it has closed, the
// information pane's line of what it wrote, or "" for another family's.
// sinks go to the dialog's constructor before its parent.
template <class Settings, class Dialog, class... Sinks>
std::string runOptionsDialog(DeviceSettings& settings, QWidget* parent, Sinks... sinks) {
  auto* family = dynamic_cast<Settings*>(&settings);
  if (family == nullptr) return {};
  Dialog dialog(*family, sinks..., parent);
  dialog.openDevice();
  dialog.exec();
  return dialog.outcome().paneText(deviceLabel(settings.device()));
}

}  // namespace tavrik
