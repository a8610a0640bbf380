/*
 * Builds one DMX port tab from a PortPageModel as a grid of port groups, each with mode, universe,
 * merge, frame rate and unicast controls, plus a net field on the universe page. Control edits
 * call the model's per-port handlers, and those that apply a page rule go through report(), which
 * refreshes the controls and emits validated. refresh() is the only path from the model to the
 * controls. The model's layout decides which rows are visible, not which controls exist.
 */
#include "nodes/ui/port_setting_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalBlocker>

#include "core/universe_text.h"
#include "nodes/ui/port_groups.h"
#include "widgets/ip_address_edit.h"
#include "widgets/model_text.h"
#include "widgets/page_controls.h"

namespace tavrik {

namespace {

constexpr int kNumberDigits = 5;

}  // namespace

// Joins the label and the warning with a colon and passes the whole sentence through modelText, so
// the status line shows that form of it.
QString fieldWarning(const FieldIssue& issue) {
  return modelText(issue.label + ": " + issue.warning);
}

CPortSettingDlg::CPortSettingDlg(PortPageModel& model, QWidget* parent)
    : QWidget(parent), model_(model), ports_(static_cast<std::size_t>(model.portCount())) {
  layOutPortGroups(this, model_.portCount(), [this](int port) { return makePortGroup(port); });
  refresh();
}

QGroupBox* CPortSettingDlg::makePortGroup(int port) {
  const PortPageLayout& layout = model_.layout();
  const bool universePage = layout.kind == PortPageKind::Universe;
  // Object names carry a one-based port prefix, so port 0's universe field is named
  // port1.universe.
  const QString prefix = QStringLiteral("port%1.").arg(port + 1);
  PortControlsUi& ui = ports_[static_cast<std::size_t>(port)];
  ui.group = new QGroupBox(this);
  auto* form = new QFormLayout(ui.group);

  ui.mode = makeChoiceCombo(PortPageModel::modeList(), ui.group);
  ui.mode->setObjectName(prefix + "mode");
  form->addRow(tr("Mode:"), ui.mode);
  form->setRowVisible(ui.mode, layout.modeVisible);

  if (universePage) {
    net_ = makeNumberField(QStringLiteral("net"), kNumberDigits, ui.group);
    form->addRow(tr("Net(0-127):"), net_);
  }
  ui.universe = makeNumberField(prefix + "universe", kNumberDigits, ui.group);
  // The row is labelled Sub-Uni only on a universe page whose universes are not counted from one;
  // every other page labels it Universe.
  const bool subUni = universePage && !layout.universeFromOne;
  form->addRow(subUni ? tr("Sub-Uni (0-255):") : tr("Universe (0-255):"), ui.universe);

  ui.merge = makeChoiceCombo(PortPageModel::mergeList(), ui.group);
  ui.merge->setObjectName(prefix + "merge");
  form->addRow(tr("Merge:"), ui.merge);
  form->setRowVisible(ui.merge, layout.mergeVisible);

  ui.frameRate = makeNumberField(prefix + "frameRate", kNumberDigits, ui.group);
  form->addRow(tr("Frame Rate\n(10-40):"), ui.frameRate);
  form->setRowVisible(ui.frameRate, layout.frameRateVisible);

  ui.unicast = new QCheckBox(ui.group);
  ui.unicast->setObjectName(prefix + "unicast");
  ui.address = new CIpAddressEdit(QString::fromStdString(unicastLabel(model_.portNumber(port))), ui.group);
  ui.address->setObjectName(prefix + "unicastIp");
  auto* unicastRow = new QWidget(ui.group);
  auto* unicastLayout = new QHBoxLayout(unicastRow);
  unicastLayout->setContentsMargins(0, 0, 0, 0);
  unicastLayout->addWidget(ui.unicast);
  unicastLayout->addWidget(ui.address, 1);
  form->addRow(tr("Unicast:"), unicastRow);
  form->setRowVisible(unicastRow, layout.unicastVisible);
  connectPort(port);
  return ui.group;
}

void CPortSettingDlg::connectPort(int port) {
  const PortControlsUi& ui = ports_[static_cast<std::size_t>(port)];
  // Mode, universe and net edits run a page rule and report its issue, while merge, frame-rate and
  // address edits only store their value, with no refresh and no warning.
  connect(ui.mode, &QComboBox::currentIndexChanged, this,
          [this, port](int i) { report(model_.onModeChanged(port, i)); });
  connect(ui.universe, &QLineEdit::textEdited, this,
          [this, port](const QString& text) { report(model_.onUniverseEdited(port, text.toStdString())); });
  connect(ui.merge, &QComboBox::currentIndexChanged, this, [this, port](int i) { model_.setMerge(port, i); });
  connect(ui.frameRate, &QLineEdit::textEdited, this,
          [this, port](const QString& text) { model_.setFrameRateText(port, text.toStdString()); });
  // A unicast toggle changes which controls are enabled, so the whole page refreshes, but no
  // warning is emitted.
  connect(ui.unicast, &QCheckBox::toggled, this, [this, port](bool checked) {
    model_.onUnicastClicked(port, checked);
    refresh();
  });
  connect(ui.address, &CIpAddressEdit::textTyped, this,
          [this, port](const std::string& text) { model_.typeUnicastIp(port, text); });
  if (net_ != nullptr && port == 0) {
    connect(net_, &QLineEdit::textEdited, this,
            [this](const QString& text) { report(model_.onNetEdited(text.toStdString())); });
  }
}

// Refreshes before emitting, so the controls already show the model's values when the warning
// arrives; an empty string clears the status line.
void CPortSettingDlg::report(const std::optional<FieldIssue>& issue) {
  refresh();
  emit validated(issue ? fieldWarning(*issue) : QString());
}

void CPortSettingDlg::refresh() {
  for (int i = 0; i < model_.portCount(); ++i) {
    const PortControls& values = model_.port(i);
    const PortControlsUi& ui = ports_[static_cast<std::size_t>(i)];
    // Without these blockers, setCurrentIndex, setChecked and the text writes would fire the
    // connected handlers and feed the model its own values back, running its rules again.
    const QSignalBlocker b1(ui.mode), b2(ui.universe), b3(ui.merge), b4(ui.frameRate), b5(ui.unicast),
        b6(ui.address);
    ui.group->setTitle(QString::fromStdString(values.title));
    const QString universe = QString::fromStdString(universeTooltip(model_.portAddress(i)));
    ui.group->setToolTip(universe);
    ui.universe->setToolTip(universe);
    ui.mode->setCurrentIndex(values.mode);
    showText(ui.universe, QString::fromStdString(values.universe.text));
    ui.merge->setCurrentIndex(values.merge);
    showText(ui.frameRate, QString::fromStdString(values.frameRate.text));
    ui.unicast->setChecked(values.unicast);
    ui.unicast->setEnabled(values.unicastEnabled);
    ui.address->showTyped(values.unicastIp.text());
    ui.address->setEnabled(values.addressEnabled);
  }
  if (net_ != nullptr) {
    const QSignalBlocker block(net_);
    showText(net_, QString::fromStdString(model_.net().text));
    // The net field reuses port 0's universe tooltip, which the loop above has just set.
    net_->setToolTip(ports_.front().universe->toolTip());
  }
}

}  // namespace tavrik
