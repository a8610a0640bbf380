#pragma once
// The Wi-Fi module's one page ("Basic Settings", CGenBasicSettingDlg): the
// device name shown read-only, the current address and subnet mask, and
// the note that the change lasts until power off.
#include <QWidget>

#include "servers/wifi_module_model.h"

class QLineEdit;

namespace tavrik {

class CIpAddressEdit;

class CGenBasicSettingDlg : public QWidget {
  Q_OBJECT
 public:
  // page must outlive the widget.
  explicit CGenBasicSettingDlg(WifiModulePage& page, QWidget* parent = nullptr);

  void refresh();

 private:
  WifiModulePage& page_;
  QLineEdit* name_ = nullptr;
  CIpAddressEdit* ip_ = nullptr;
  CIpAddressEdit* mask_ = nullptr;
};

}  // namespace tavrik
