#pragma once
// The Wi-Fi module's option dialog ("Parameter settings"): the Basic
// Information panel, one tab "Basic Settings", and the buttons "Confirm",
// "Apply", "Cancel" and "Default", bound to a WifiModuleModel. A status line
// says what Apply wrote and shows failures; a Confirm whose write failed
// keeps it open. Default asks first, then reads the module again.
#include <QDialog>

#include "settings/outcome_text.h"
#include "servers/wifi_module_model.h"
#include "widgets/question_sink.h"
#include "widgets/validation_warning.h"

class QLabel;
class QTabWidget;

namespace tavrik {

class CGenBasicSettingDlg;
class CServerInfoPanel;

class CRT5350OptionsDlg : public QDialog {
  Q_OBJECT
 public:
  // model must outlive the dialog; ask puts the question before Default;
  // warn shows a field the model refused to write from.
  explicit CRT5350OptionsDlg(WifiModuleModel& model, QuestionSink ask = askYesNo,
                             WarningSink warn = showValidationWarning, QWidget* parent = nullptr);

  // Reads under the wait cursor and shows what was read.
  void openDevice();

  // What the dialog changed on the device so far, for the information pane.
  const DialogOutcome& outcome() const { return outcome_; }

 private:
  void apply();
  void confirm();
  void restoreDefaults();
  void showRead();
  void afterWrite(const char* action, const OperationReport& report);

  WifiModuleModel& model_;
  CServerInfoPanel* info_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  CGenBasicSettingDlg* page_ = nullptr;
  QLabel* status_ = nullptr;
  QuestionSink ask_;
  WarningSink warn_;
  DialogOutcome outcome_;
};

}  // namespace tavrik
