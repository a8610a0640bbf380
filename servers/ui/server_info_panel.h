#pragma once
// The read-only "Basic Information" panel of the serial device server and
// Wi-Fi module dialogs: versions, module name, serial number and the LAN
// and wireless MAC addresses.
#include <QGroupBox>

#include "settings/device_info_block.h"

class QFormLayout;
class QLineEdit;

namespace tavrik {

class CServerInfoPanel : public QGroupBox {
  Q_OBJECT
 public:
  // The serial number row is shown only when serialShown is set.
  CServerInfoPanel(bool serialShown, QWidget* parent = nullptr);

  void showInfo(const DeviceInfo& info);

 private:
  QLineEdit* addField(const QString& label, const QString& name);

  QFormLayout* form_ = nullptr;
  QLineEdit* hardware_ = nullptr;
  QLineEdit* firmware_ = nullptr;
  QLineEdit* module_ = nullptr;
  QLineEdit* serial_ = nullptr;
  QLineEdit* lanMac_ = nullptr;
  QLineEdit* wlanMac_ = nullptr;
};

}  // namespace tavrik
