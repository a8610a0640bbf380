/*
 * Builds the Basic Settings tab on a BasicPageModel: a form with the device name and four lists,
 * then one group of address fields per node. The model's layout flags show or hide rows and the
 * second node. Each control's edit signal writes straight into the model. refresh copies the model
 * back into the controls with their signals blocked, so showing a value never goes back into the
 * model. A change of IP type is the one edit that refreshes the whole page, so the node fields'
 * texts and enabled states are shown again after the model has handled it.
 */
#include "nodes/ui/basic_setting_dlg.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "nodes/network_block.h"
#include "widgets/ip_address_edit.h"
#include "widgets/device_text_edit.h"
#include "widgets/eight_bit_text.h"
#include "widgets/page_controls.h"

namespace tavrik {

namespace {
// Marked for translation only; tr turns them into text at addRow. Their order matches
// kAddressNames and the AddressField order used for the field index.
constexpr std::array kAddressLabels{QT_TRANSLATE_NOOP("tavrik::CBasicSettingDlg", "Local IP:"),
                                    QT_TRANSLATE_NOOP("tavrik::CBasicSettingDlg", "Subnet Mask:"),
                                    QT_TRANSLATE_NOOP("tavrik::CBasicSettingDlg", "Gateway:")};
constexpr std::array kAddressNames{"localIp", "subnetMask", "gateway"};
}  // namespace

CBasicSettingDlg::CBasicSettingDlg(BasicPageModel& model, QWidget* parent)
    : QWidget(parent), model_(model) {
  name_ = new QLineEdit(this);
  name_->setObjectName("basic.device_name");
  name_->setAccessibleName(tr("Device Name"));
  name_->setMaxLength(static_cast<int>(netblock::kNameSize) - 1);
  dmxHold_ = makeChoiceCombo(model_.dmxHoldList(), this);
  dmxHold_->setObjectName("basic.dmx_hold");
  displayHold_ = makeChoiceCombo(BasicPageModel::displayHoldList(), this);
  displayHold_->setObjectName("basic.display_hold");
  ipType_ = makeChoiceCombo(BasicPageModel::ipTypeList(), this);
  ipType_->setObjectName("basic.ip_type");
  rdm_ = makeChoiceCombo(model_.rdmList(), this);
  rdm_->setObjectName("basic.rdm");

  auto* form = new QFormLayout;
  form->addRow(tr("Device Name:"), name_);
  form->addRow(tr("DMX Hold Time:"), dmxHold_);
  form->addRow(tr("Display Hold Time:"), displayHold_);
  form->addRow(tr("IP Type:"), ipType_);
  form->addRow(tr("RDM Enable:"), rdm_);
  // Rows are hidden, not removed, so the controls still exist and refresh still sets them on every
  // device.
  form->setRowVisible(rdm_, model_.layout().rdmVisible);
  form->setRowVisible(dmxHold_, model_.layout().dmxHoldVisible);
  form->setRowVisible(displayHold_, model_.layout().displayHoldVisible);

  nodeA_ = makeNodeGroup(NodeId::A, QStringLiteral("NodeA"));
  nodeB_ = makeNodeGroup(NodeId::B, QStringLiteral("NodeB"));
  // Node B's group is always built and only hidden, so refreshNode(NodeId::B) can run for a
  // one-node device too.
  nodeB_.group->setVisible(model_.layout().twoNodes);
  auto* nodes = new QHBoxLayout;
  nodes->addWidget(nodeA_.group);
  nodes->addWidget(nodeB_.group);
  nodes->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(nodes);
  layout->addStretch();

  // The connections exist before the first refresh, which blocks signals so the first fill does
  // not write back into the model.
  connectControls();
  refresh();
}

CBasicSettingDlg::NodeFields CBasicSettingDlg::makeNodeGroup(NodeId id, const QString& title) {
  NodeFields node;
  node.group = new QGroupBox(title, this);
  auto* form = new QFormLayout(node.group);
  for (std::size_t i = 0; i < node.fields.size(); ++i) {
    auto* edit = new CIpAddressEdit(QString::fromStdString(model_.node(id).fields[i].label()), node.group);
    edit->setObjectName(title + "." + kAddressNames[i]);
    form->addRow(tr(kAddressLabels[i]), edit);
    node.fields[i] = edit;
    // id and i are captured by value, so each edit reports to its own node and field; casting i to
    // AddressField depends on the fields being laid out in that enum's order.
    connect(edit, &CIpAddressEdit::textTyped, this, [this, id, i](const std::string& text) {
      model_.typeAddress(id, static_cast<AddressField>(i), text);
    });
  }
  return node;
}

void CBasicSettingDlg::connectControls() {
  bindDeviceText(name_, [this](std::string bytes) { model_.setDeviceName(std::move(bytes)); });
  connect(dmxHold_, &QComboBox::currentIndexChanged, this, [this](int i) { model_.setDmxHold(i); });
  connect(displayHold_, &QComboBox::currentIndexChanged, this,
          [this](int i) { model_.setDisplayHold(i); });
  connect(rdm_, &QComboBox::currentIndexChanged, this, [this](int i) { model_.setRdm(i); });
  connect(ipType_, &QComboBox::currentIndexChanged, this, [this](int i) {
    model_.onIpTypeChanged(i);
    // The refresh comes after the model has handled the new IP type, so the controls show its
    // result.
    refresh();
  });
}

void CBasicSettingDlg::refresh() {
  // The blockers last until the function returns, so no value set below emits a change signal.
  const QSignalBlocker blockName(name_), blockDmx(dmxHold_), blockDisplay(displayHold_),
      blockIp(ipType_);
  showText(name_, fromDeviceText(model_.deviceName()));
  dmxHold_->setCurrentIndex(model_.dmxHold());
  displayHold_->setCurrentIndex(model_.displayHold());
  ipType_->setCurrentIndex(model_.ipType());
  {
    const QSignalBlocker blockRdm(rdm_);
    rdm_->setCurrentIndex(model_.rdm());
  }
  refreshNode(NodeId::A);
  refreshNode(NodeId::B);
}

void CBasicSettingDlg::refreshNode(NodeId id) {
  const NodeFields& node = id == NodeId::A ? nodeA_ : nodeB_;
  const AddressGroup& values = model_.node(id);
  for (std::size_t i = 0; i < node.fields.size(); ++i) {
    // Each edit is blocked while its text is shown, so showTyped emits nothing the model would
    // take as typing.
    const QSignalBlocker block(node.fields[i]);
    node.fields[i]->showTyped(values.fields[i].text());
    node.fields[i]->setEnabled(values.enabled);
  }
}

}  // namespace tavrik
