/*
 * Builds the Wi-Fi module page's widgets over a WifiModulePage: a read-only name, address and mask
 * edits, a hidden gateway row, and the note. Typing in the address and mask edits goes straight
 * into the page's fields. refresh copies the page's texts back into the widgets.
 */
#include "servers/ui/gen_basic_setting_dlg.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "widgets/eight_bit_text.h"
#include "widgets/ip_address_edit.h"
#include "widgets/page_controls.h"
#include "widgets/model_text.h"

namespace tavrik {

CGenBasicSettingDlg::CGenBasicSettingDlg(WifiModulePage& page, QWidget* parent) : QWidget(parent), page_(page) {
  name_ = new QLineEdit(this);
  name_->setObjectName("basic.device_name");
  // The name is read-only and has no binding, so it only ever comes from the page.
  name_->setReadOnly(true);
  auto* top = new QFormLayout;
  top->addRow(tr("Device Name:"), name_);

  auto* current = new QGroupBox(tr("Current"), this);
  auto* form = new QFormLayout(current);
  ip_ = new CIpAddressEdit(QString::fromStdString(page_.ip.label()), current);
  ip_->setObjectName("basic.ip");
  mask_ = new CIpAddressEdit(QString::fromStdString(page_.mask.label()), current);
  mask_->setObjectName("basic.subnet_mask");
  auto* gateway = new CIpAddressEdit(tr("Gateway"), current);  // present and hidden, as the module's page has it
  gateway->setObjectName("basic.gateway");
  form->addRow(tr("Local IP:"), ip_);
  form->addRow(tr("Subnet Mask:"), mask_);
  form->addRow(tr("Gateway:"), gateway);
  form->setRowVisible(gateway, false);

  auto* note = new QLabel(modelText(WifiModuleModel::kNote), this);
  note->setObjectName("note");
  note->setWordWrap(true);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(current);
  layout->addWidget(note);
  layout->addStretch();

  // No check runs here; the page field keeps whatever text was typed.
  connect(ip_, &CIpAddressEdit::textTyped, this, [this](const std::string& t) { page_.ip.type(t); });
  connect(mask_, &CIpAddressEdit::textTyped, this, [this](const std::string& t) { page_.mask.type(t); });
  refresh();
}

void CGenBasicSettingDlg::refresh() {
  // Blocking signals keeps showTyped from echoing back as textTyped and typing the same text into
  // the page again.
  const QSignalBlocker b1(ip_), b2(mask_);
  name_->setText(fromDeviceText(page_.deviceName.text()));
  ip_->showTyped(page_.ip.text());
  mask_->showTyped(page_.mask.text());
}

}  // namespace tavrik
