#pragma once
// The BrisaHub's "DMX Settings" tab (CBrisaNodeBSettingDlg): the DMX start
// address and channel mode; the run mode and its values stay hidden and
// live in the model only.
#include <QWidget>

#include "nodes/brisa_dmx_page.h"

class QComboBox;
class QLineEdit;

namespace tavrik {

class CBrisaNodeBSettingDlg : public QWidget {
  Q_OBJECT
 public:
  // model must outlive the page.
  explicit CBrisaNodeBSettingDlg(BrisaDmxPageModel& model, QWidget* parent = nullptr);
  void refresh();

 private:
  BrisaDmxPageModel& model_;
  QLineEdit* address_ = nullptr;
  QComboBox* channelMode_ = nullptr;
};

}  // namespace tavrik
