#pragma once
// The serial device server's option dialog ("参数设置"): the Basic
// Information panel, the four pages "基本设置", "无线设置", "串口设置" and
// "操作模式", and the buttons "确定", "应用", "取消", bound to a
// ServerOptionsModel. A status line above the buttons says what Apply
// wrote and shows exchange failures; a Confirm whose write failed keeps the
// dialog open.
#include <QDialog>

#include "settings/outcome_text.h"
#include "servers/server_options_model.h"
#include "widgets/validation_warning.h"

class QLabel;
class QTabWidget;

namespace tavrik {

class CNetworkSettingDlg;
class COpModeSettingDlg;
class CSerialSettingDlg;
class CServerInfoPanel;
class CWirelessSettingDlg;

class COptionsDlg : public QDialog {
  Q_OBJECT
 public:
  // Builds the panel, the four tabs (the network page shown) and the
  // buttons; reads nothing yet. model must outlive the dialog; warn shows
  // a field the model refused to write from.
  explicit COptionsDlg(ServerOptionsModel& model, WarningSink warn = showValidationWarning,
                       QWidget* parent = nullptr);

  // Runs the read chain under the wait cursor and shows what was read; a
  // failed read is named in the status line, the dialog stays usable.
  void openDevice();

  // What the dialog changed on the device so far, for the information pane.
  const DialogOutcome& outcome() const { return outcome_; }

 private:
  void addButtons();
  void apply();
  void confirm();
  void refreshPages();
  void afterWrite(const char* action, const OperationReport& report);

  ServerOptionsModel& model_;
  CServerInfoPanel* info_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  CNetworkSettingDlg* networkPage_ = nullptr;
  CWirelessSettingDlg* wirelessPage_ = nullptr;
  CSerialSettingDlg* serialPage_ = nullptr;
  COpModeSettingDlg* modePage_ = nullptr;
  QLabel* status_ = nullptr;
  WarningSink warn_;
  DialogOutcome outcome_;
};

}  // namespace tavrik
