/*
 * Builds a group box holding a form of six read-only line edits, with each label wrapped above its
 * field. showInfo fills them from a DeviceInfo: versions and module name go through
 * fromDeviceText, while the serial number and MAC strings go in as they are.
 */
#include "servers/ui/server_info_panel.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "widgets/eight_bit_text.h"

namespace tavrik {

CServerInfoPanel::CServerInfoPanel(bool serialShown, QWidget* parent)
    : QGroupBox(tr("Basic Information"), parent) {
  auto* column = new QVBoxLayout(this);
  form_ = new QFormLayout;
  form_->setRowWrapPolicy(QFormLayout::WrapAllRows);
  hardware_ = addField(tr("Hardware Version:"), "info.hardware");
  firmware_ = addField(tr("Firmware Version:"), "info.firmware");
  module_ = addField(tr("Module Name:"), "info.module");
  serial_ = addField(tr("Serial Number:"), "info.serial");
  lanMac_ = addField(tr("Lan MAC："), "info.lanMac");
  wlanMac_ = addField(tr("Wlan MAC："), "info.wlanMac");
  // Hiding the row hides both its label and its field; showInfo still writes the hidden field.
  form_->setRowVisible(serial_, serialShown);
  column->addLayout(form_);
  column->addStretch();
}

QLineEdit* CServerInfoPanel::addField(const QString& label, const QString& name) {
  auto* field = new QLineEdit(this);
  field->setObjectName(name);
  field->setReadOnly(true);
  // The minimum width fits a MAC written as six dash-separated pairs, plus 24 pixels.
  field->setMinimumWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("00-00-00-00-00-00")) + 24);
  form_->addRow(label, field);
  return field;
}

void CServerInfoPanel::showInfo(const DeviceInfo& info) {
  hardware_->setText(fromDeviceText(info.hardwareVersion));
  firmware_->setText(fromDeviceText(info.firmwareVersion));
  module_->setText(fromDeviceText(info.moduleName));
  serial_->setText(QString::fromStdString(info.serialText));
  lanMac_->setText(QString::fromStdString(info.nodeAMac));
  wlanMac_->setText(QString::fromStdString(info.nodeBMac));
}

}  // namespace tavrik
