#pragma once
// The network page of the serial device server dialog, bound to its page
// model.
#include <array>

#include <QWidget>

#include "servers/server_network_page.h"

class QComboBox;
class QLineEdit;

namespace tavrik {

class CIpAddressEdit;

class CNetworkSettingDlg : public QWidget {
  Q_OBJECT
 public:
  // model must outlive the page.
  explicit CNetworkSettingDlg(ServerNetworkPageModel& model, QWidget* parent = nullptr);

  // Puts every value and enabled state of the model into the controls.
  void refresh();

 private:
  ServerNetworkPageModel& model_;
  QLineEdit* name_ = nullptr;
  QComboBox* addressType_ = nullptr;
  std::array<CIpAddressEdit*, kServerAddressCount> addresses_{};
};

}  // namespace tavrik
