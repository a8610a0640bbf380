#pragma once
// The serial device server's option dialog ("参数设置"): the Basic
// Information panel, the four pages "基本设置", "无线设置", "串口设置" and
// "操作模式", and the buttons "确定", "应用", "取消", on the shared
// options-dialog shell; the pages bind to the model the settings adapter
// holds.
#include "servers/server_device_settings.h"
#include "widgets/options_dialog_shell.h"

namespace tavrik {

class CServerInfoPanel;

class COptionsDlg : public COptionsDialogShell {
  Q_OBJECT
 public:
  // Builds the panel, the four tabs (the network page shown) and the
  // buttons; reads nothing yet (openDevice). settings must outlive the
  // dialog; warn shows a field the model refused to write from.
  explicit COptionsDlg(ServerDeviceSettings& settings, WarningSink warn = showValidationWarning,
                       QWidget* parent = nullptr);

 protected:
  void showInformation() override;

 private:
  void addPages();

  ServerOptionsModel& model_;
  CServerInfoPanel* info_ = nullptr;
};

}  // namespace tavrik
