#pragma once
// The "Basic Settings" tab of the node option dialogs, bound to its page
// model. The model's variant decides which rows are shown.
#include <array>

#include <QWidget>

#include "nodes/basic_page.h"

class QComboBox;
class QFormLayout;
class QGroupBox;
class QLineEdit;

namespace tavrik {

class CIpAddressEdit;

class CBasicSettingDlg : public QWidget {
  Q_OBJECT
 public:
  // model must outlive the page.
  explicit CBasicSettingDlg(BasicPageModel& model, QWidget* parent = nullptr);

  // Puts every value, selection and enabled state of the model into the
  // controls, with their change signals blocked.
  void refresh();

 private:
  struct NodeFields {
    QGroupBox* group = nullptr;
    std::array<CIpAddressEdit*, 3> fields{};  // indexed by AddressField
  };

  NodeFields makeNodeGroup(NodeId id, const QString& title);
  void connectControls();
  void refreshNode(NodeId id);

  BasicPageModel& model_;
  QLineEdit* name_ = nullptr;
  QComboBox* dmxHold_ = nullptr;
  QComboBox* displayHold_ = nullptr;
  QComboBox* ipType_ = nullptr;
  QComboBox* rdm_ = nullptr;  // shown on the LED bar controller's page only
  NodeFields nodeA_;
  NodeFields nodeB_;
};

}  // namespace tavrik
