#pragma once
// A DMX port tab of the node option dialogs ("NodeA Settings", "NodeB
// Settings" or "Universe Settings"), bound to its page model: one group per
// port, with the controls the model's variant shows.
#include <optional>
#include <vector>

#include <QWidget>

#include "nodes/port_page.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;

namespace tavrik {

class CIpAddressEdit;

// The framework's warning for a field, led by the field's name:
// "DMX 1 Frame Rate: Please enter an integer between 0 and 40."
QString fieldWarning(const FieldIssue& issue);

class CPortSettingDlg : public QWidget {
  Q_OBJECT
 public:
  // model must outlive the page.
  explicit CPortSettingDlg(PortPageModel& model, QWidget* parent = nullptr);

  // Puts every value, title and enabled state of the model into the
  // controls, with their change signals blocked.
  void refresh();

 signals:
  // A user edit ran a page rule: the validation warning it returned, led by
  // the field's name (fieldWarning), or "" when the page validated.
  void validated(const QString& warning);

 private:
  struct PortControlsUi {
    QGroupBox* group = nullptr;
    QComboBox* mode = nullptr;
    QLineEdit* universe = nullptr;
    QComboBox* merge = nullptr;
    QLineEdit* frameRate = nullptr;
    QCheckBox* unicast = nullptr;
    CIpAddressEdit* address = nullptr;
  };

  // The port's group, its controls connected to the model.
  QGroupBox* makePortGroup(int port);
  void connectPort(int port);
  void report(const std::optional<FieldIssue>& issue);

  PortPageModel& model_;
  std::vector<PortControlsUi> ports_;
  QLineEdit* net_ = nullptr;  // universe page only
};

}  // namespace tavrik
