#pragma once
// The serial device server's option dialog ("Parameter settings"): the
// Basic Information panel, the four pages (network, wireless, serial port,
// operation mode), and the buttons Confirm, Apply, Cancel, on the shared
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
