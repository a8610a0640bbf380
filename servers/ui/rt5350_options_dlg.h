#pragma once
// The Wi-Fi module's option dialog ("Parameter settings"): the Basic
// Information panel, one tab "Basic Settings", and the buttons "Confirm",
// "Apply", "Cancel" and "Default", bound to a WifiModuleModel. Failures
// show in a status line; a Confirm whose write failed keeps it open.
#include <QDialog>

#include "servers/wifi_module_model.h"

class QLabel;

namespace tavrik {

class CGenBasicSettingDlg;
class CServerInfoPanel;

class CRT5350OptionsDlg : public QDialog {
  Q_OBJECT
 public:
  // model must outlive the dialog.
  explicit CRT5350OptionsDlg(WifiModuleModel& model, QWidget* parent = nullptr);

  // Reads under the wait cursor and shows what was read.
  void openDevice();

 private:
  void apply();
  void confirm();
  void restoreDefaults();

  WifiModuleModel& model_;
  CServerInfoPanel* info_ = nullptr;
  CGenBasicSettingDlg* page_ = nullptr;
  QLabel* status_ = nullptr;
};

}  // namespace tavrik
