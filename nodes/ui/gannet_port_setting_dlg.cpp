/*
 * Builds one group per port of a Gannet port page, each control bound to GannetPortPageModel by
 * port index. ports_ is sized from the model's port count, then makePortGroup fills and connects
 * each port's PortUi. Direction, protocol and universe edits go through report, which refreshes
 * every port and emits message and validated. A unicast toggle refreshes too, while the other
 * edits only write into the model. refresh copies each port's values, title, enabled states,
 * Port-Address parts and tooltip back into the controls with their signals blocked.
 */
#include "nodes/ui/gannet_port_setting_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "core/universe_text.h"
#include "nodes/ui/port_groups.h"
#include "widgets/ip_address_edit.h"
#include "widgets/model_text.h"
#include "widgets/page_controls.h"

namespace tavrik {

namespace {

QLineEdit* makeReadOnlyField(QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setReadOnly(true);
  // Wide enough for three digits plus 12 pixels of margin.
  edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 12);
  return edit;
}

}  // namespace

CGannetPortSettingDlg::CGannetPortSettingDlg(GannetPortPageModel& model, QWidget* parent)
    : QWidget(parent), model_(model), ports_(static_cast<std::size_t>(model.portCount())) {
  layOutPortGroups(this, model_.portCount(), [this](int port) { return makePortGroup(port); });
  refresh();
}

QGroupBox* CGannetPortSettingDlg::makePortGroup(int port) {
  // Names count from 1: port 0 gets "port1.mode" and the others the same way.
  const QString prefix = QStringLiteral("port%1.").arg(port + 1);
  PortUi& ui = ports_[static_cast<std::size_t>(port)];
  ui.group = new QGroupBox(this);
  auto* column = new QVBoxLayout(ui.group);
  auto* form = new QFormLayout;
  column->addLayout(form);
  ui.direction = makeChoiceCombo(GannetPortPageModel::directionList(), ui.group);
  ui.direction->setObjectName(prefix + "mode");
  form->addRow(tr("Mode:"), ui.direction);
  ui.protocol = makeChoiceCombo(model_.protocolList(), ui.group);
  ui.protocol->setObjectName(prefix + "protocol");
  // Set once from the layout; refresh never changes it.
  ui.protocol->setEnabled(model_.layout().protocolEnabled);
  form->addRow(tr("Protocol:"), ui.protocol);
  ui.rdm = new QCheckBox(tr("RDM Enable"), ui.group);
  ui.rdm->setObjectName(prefix + "rdm");
  // The label is empty because the check box carries its own text.
  form->addRow(QString(), ui.rdm);
  ui.merge = makeChoiceCombo(GannetPortPageModel::mergeList(), ui.group);
  ui.merge->setObjectName(prefix + "merge");
  form->addRow(tr("Merge:"), ui.merge);
  ui.frameRate = makeNumberField(prefix + "frameRate", 5, ui.group);
  form->addRow(tr("Frame Rate\n(10-40):"), ui.frameRate);
  ui.unicast = new QCheckBox(ui.group);
  ui.unicast->setObjectName(prefix + "unicast");
  // The label is numbered from 1, as the names are.
  ui.address = new CIpAddressEdit(QString::fromStdString(unicastLabel(port + 1)), ui.group);
  ui.address->setObjectName(prefix + "unicastIp");
  auto* unicastRow = new QHBoxLayout;
  unicastRow->addWidget(ui.unicast);
  unicastRow->addWidget(ui.address, 1);
  form->addRow(tr("Unicast:"), unicastRow);
  column->addWidget(makeUniverseFrame(ui, prefix));
  connectPort(port);
  return ui.group;
}

QWidget* CGannetPortSettingDlg::makeUniverseFrame(PortUi& ui, const QString& prefix) {
  auto* frame = new QGroupBox(tr("Universe"), ui.group);
  auto* form = new QFormLayout(frame);
  ui.universe = makeNumberField(prefix + "universe", 6, frame);
  form->addRow(tr("sACN:"), ui.universe);
  auto* triple = new QHBoxLayout;
  // A reference to each pointer, so every slot of the array is filled.
  for (auto*& field : ui.portAddress) {
    field = makeReadOnlyField(frame);
    triple->addWidget(field);
  }
  triple->addStretch();
  form->addRow(tr("Art-Net Port-Address"), triple);
  return frame;
}

void CGannetPortSettingDlg::connectPort(int port) {
  // The lambdas capture only the port index and look the control up through the model, so they do
  // not hold references into ports_.
  const PortUi& ui = ports_[static_cast<std::size_t>(port)];
  connect(ui.direction, &QComboBox::currentIndexChanged, this,
          [this, port](int i) { report(model_.onDirectionChanged(port, i)); });
  connect(ui.protocol, &QComboBox::currentIndexChanged, this,
          [this, port](int i) { report(model_.onProtocolChanged(port, i)); });
  connect(ui.rdm, &QCheckBox::toggled, this, [this, port](bool on) { model_.setRdm(port, on); });
  connect(ui.merge, &QComboBox::currentIndexChanged, this, [this, port](int i) { model_.setMerge(port, i); });
  connect(ui.frameRate, &QLineEdit::textEdited, this,
          [this, port](const QString& text) { model_.setFrameRateText(port, text.toStdString()); });
  connect(ui.unicast, &QCheckBox::toggled, this, [this, port](bool checked) {
    model_.onUnicastClicked(port, checked);
    // Refreshes so the address field's enabled state, read back from the model, follows the check.
    refresh();
  });
  connect(ui.address, &CIpAddressEdit::textTyped, this,
          [this, port](const std::string& text) { model_.typeUnicastIp(port, text); });
  connect(ui.universe, &QLineEdit::textEdited, this,
          [this, port](const QString& text) { report(model_.onUniverseEdited(port, text.toStdString())); });
}

// The controls are refreshed first, so they show the model's result before any message box opens.
// validated is emitted with "" when there is no issue, so that a warning still standing is
// cleared.
void CGannetPortSettingDlg::report(const GannetEdit& edit) {
  refresh();
  if (edit.universeReset) emit message(modelText(GannetPortPageModel::kOutOfRange));
  emit validated(edit.issue ? modelText(edit.issue->warning) : QString());
}

void CGannetPortSettingDlg::refresh() {
  for (int i = 0; i < model_.portCount(); ++i) {
    const GannetPortControls& values = model_.port(i);
    const PortUi& ui = ports_[static_cast<std::size_t>(i)];
    // All eight connected controls are blocked; the three Port-Address fields are read-only and
    // never connected, so they need no blocker.
    const QSignalBlocker b1(ui.direction), b2(ui.protocol), b3(ui.rdm), b4(ui.merge), b5(ui.frameRate),
        b6(ui.unicast), b7(ui.address), b8(ui.universe);
    ui.group->setTitle(QString::fromStdString(values.title));
    ui.direction->setCurrentIndex(values.direction);
    ui.protocol->setCurrentIndex(values.protocol);
    ui.rdm->setChecked(values.rdm);
    ui.rdm->setEnabled(values.rdmEnabled);
    ui.merge->setCurrentIndex(values.merge);
    showText(ui.frameRate, QString::fromStdString(values.frameRate.text));
    ui.unicast->setChecked(values.unicast);
    ui.unicast->setEnabled(values.unicastEnabled);
    ui.address->showTyped(values.unicastIp.text());
    ui.address->setEnabled(values.addressEnabled);
    showText(ui.universe, QString::fromStdString(values.universe.text));
    ui.portAddress[0]->setText(QString::fromStdString(values.net));
    ui.portAddress[1]->setText(QString::fromStdString(values.subNet));
    ui.portAddress[2]->setText(QString::fromStdString(values.universeDigit));
    // One tooltip, built from the port's Port-Address, goes on the group, the sACN field and all
    // three Port-Address fields.
    const QString universe = QString::fromStdString(universeTooltip(model_.portAddress(i)));
    for (QWidget* shown : std::initializer_list<QWidget*>{ui.group, ui.universe, ui.portAddress[0], ui.portAddress[1],
                                                           ui.portAddress[2]})
      shown->setToolTip(universe);
  }
}

}  // namespace tavrik
