#pragma once
// The Wi-Fi module's option dialog ("Parameter settings"): the Basic
// Information panel, one tab "Basic Settings", and the buttons "Confirm",
// "Apply", "Cancel" and "Default", on the shared options-dialog shell; the
// page binds to the model the settings adapter holds.
#include "servers/wifi_module_settings.h"
#include "widgets/options_dialog_shell.h"

namespace tavrik {

class CServerInfoPanel;

class CRT5350OptionsDlg : public COptionsDialogShell {
  Q_OBJECT
 public:
  // settings must outlive the dialog; ask puts the question before
  // Default; warn shows a field the model refused to write from.
  explicit CRT5350OptionsDlg(WifiModuleSettings& settings, QuestionSink ask = askYesNo,
                             WarningSink warn = showValidationWarning, QWidget* parent = nullptr);

 protected:
  void showInformation() override;

 private:
  WifiModuleModel& model_;
  CServerInfoPanel* info_ = nullptr;
};

}  // namespace tavrik
