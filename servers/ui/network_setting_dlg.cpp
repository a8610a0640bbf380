/*
 * Builds the server's basic settings page over a ServerNetworkPageModel: the device name, the
 * address type and five address edits. Each edit pushes its typed text into the model. refresh
 * copies the model back into the widgets and enables the address edits by the model's rule.
 */
#include "servers/ui/network_setting_dlg.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "widgets/device_text_edit.h"
#include "widgets/eight_bit_text.h"
#include "widgets/ip_address_edit.h"
#include "widgets/page_controls.h"

namespace tavrik {

namespace {
// kLabels and kNames are in ServerAddress order, because the loop below casts each index to a
// ServerAddress.
constexpr std::array kLabels{QT_TRANSLATE_NOOP("tavrik::CNetworkSettingDlg", "Local IP Address:"),
                             QT_TRANSLATE_NOOP("tavrik::CNetworkSettingDlg", "Subnet Mask:"),
                             QT_TRANSLATE_NOOP("tavrik::CNetworkSettingDlg", "Default Gateway:"),
                             QT_TRANSLATE_NOOP("tavrik::CNetworkSettingDlg", "Preferred DNS:"),
                             QT_TRANSLATE_NOOP("tavrik::CNetworkSettingDlg", "Alternate DNS:")};
constexpr std::array kNames{"basic.ip", "basic.subnet_mask", "basic.gateway", "basic.primary_dns", "basic.alternate_dns"};
}  // namespace

CNetworkSettingDlg::CNetworkSettingDlg(ServerNetworkPageModel& model, QWidget* parent)
    : QWidget(parent), model_(model) {
  name_ = new QLineEdit(this);
  name_->setObjectName("basic.device_name");
  // Setting the label as the accessible name lets showFieldRefusal find and focus this edit when
  // the model refuses the name.
  name_->setAccessibleName(QString::fromStdString(model_.deviceName().label()));
  name_->setMaxLength(static_cast<int>(servernet::kNameSize) - 1);
  addressType_ = makeChoiceCombo(ServerNetworkPageModel::addressTypeList(), this);
  addressType_->setObjectName("basic.address_type");
  auto* form = new QFormLayout;
  form->addRow(tr("Device Name:"), name_);
  form->addRow(tr("IP Address Type:"), addressType_);
  for (std::size_t i = 0; i < addresses_.size(); ++i) {
    const auto which = static_cast<ServerAddress>(i);
    auto* edit = new CIpAddressEdit(QString::fromStdString(model_.address(which).label()), this);
    edit->setObjectName(kNames[i]);
    form->addRow(tr(kLabels[i]), edit);
    addresses_[i] = edit;
    connect(edit, &CIpAddressEdit::textTyped, this,
            [this, which](const std::string& text) { model_.address(which).type(text); });
  }
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addStretch();

  bindDeviceText(name_, [this](std::string bytes) { model_.deviceName().type(std::move(bytes)); });
  // The model's handler runs before refresh, so whatever the type change did to the addresses and
  // their enablement is shown.
  connect(addressType_, &QComboBox::currentIndexChanged, this, [this](int i) {
    model_.onAddressTypeChanged(i);
    refresh();
  });
  refresh();
}

void CNetworkSettingDlg::refresh() {
  // Blocking the combo stops setCurrentIndex from calling onAddressTypeChanged again. The name is
  // blocked so that showText does not type it again.
  const QSignalBlocker blockName(name_), blockType(addressType_);
  showText(name_, fromDeviceText(model_.deviceName().text()));
  addressType_->setCurrentIndex(model_.addressType());
  for (std::size_t i = 0; i < addresses_.size(); ++i) {
    // Each edit is blocked so that showing the model's text does not come back as a typed edit.
    const QSignalBlocker block(addresses_[i]);
    addresses_[i]->showTyped(model_.address(static_cast<ServerAddress>(i)).text());
    addresses_[i]->setEnabled(model_.addressesEnabled());
  }
}

}  // namespace tavrik
