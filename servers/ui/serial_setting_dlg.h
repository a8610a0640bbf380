#pragma once
// The serial port page (group "Serial Port Parameters"), bound to its model.
#include <QWidget>

#include "servers/serial_page.h"

class QComboBox;

namespace tavrik {

class CSerialSettingDlg : public QWidget {
  Q_OBJECT
 public:
  // model must outlive the page.
  explicit CSerialSettingDlg(SerialPageModel& model, QWidget* parent = nullptr);

  void refresh();

 private:
  SerialPageModel& model_;
  QComboBox* baudRate_ = nullptr;
  QComboBox* dataBits_ = nullptr;
  QComboBox* stopBits_ = nullptr;
  QComboBox* parity_ = nullptr;
};

}  // namespace tavrik
