#pragma once
// A Gannet port tab (one, two or four ports) bound to its page model: per
// port the direction, protocol, RDM switch, merge, frame rate, unicast and
// the universe with its Art-Net Port-Address.
#include <array>
#include <optional>
#include <vector>

#include <QWidget>

#include "nodes/gannet_port_page.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;

namespace tavrik {

class CIpAddressEdit;

class CGannetPortSettingDlg : public QWidget {
  Q_OBJECT
 public:
  // model must outlive the page.
  explicit CGannetPortSettingDlg(GannetPortPageModel& model, QWidget* parent = nullptr);

  // Puts every value, title and enabled state of the model into the
  // controls, with their change signals blocked.
  void refresh();

 signals:
  // A user edit ran a page rule: its validation warning, or "".
  void validated(const QString& warning);
  // A message the page shows in a box (the four-port page's out-of-range universe).
  void message(const QString& text);

 private:
  struct PortUi {
    QGroupBox* group = nullptr;
    QComboBox* direction = nullptr;
    QComboBox* protocol = nullptr;
    QCheckBox* rdm = nullptr;
    QComboBox* merge = nullptr;
    QLineEdit* frameRate = nullptr;
    QCheckBox* unicast = nullptr;
    CIpAddressEdit* address = nullptr;
    QLineEdit* universe = nullptr;
    std::array<QLineEdit*, 3> portAddress{};  // Net, Sub-Net, Universe
  };

  // The port's group, its controls connected to the model.
  QGroupBox* makePortGroup(int port);
  QWidget* makeUniverseFrame(PortUi& ui, const QString& prefix);
  void connectPort(int port);
  void report(const GannetEdit& edit);

  GannetPortPageModel& model_;
  std::vector<PortUi> ports_;
};

}  // namespace tavrik
