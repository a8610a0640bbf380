/*
 * A dialog base that lays out a caller-supplied COM port control above the device address and port
 * index fields. Each edit to those fields re-runs updateOk, which enables OK only when the
 * subclass reports a COM port and mappingOkEnabled accepts the field texts. accept stores the
 * values only when they pass.
 */
#include "comports/ui/com_mapping_form.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "comports/mapping_input.h"
#include "widgets/ip_address_edit.h"

namespace tavrik::comports {

ComMappingForm::ComMappingForm(QWidget* comPortField, WarningSink warnings, QWidget* parent)
    : QDialog(parent),
      comPortField_(comPortField),
      address_(new CIpAddressEdit(tr("Device IP"), this)),
      portIndex_(new QLineEdit(this)),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)),
      warnings_(std::move(warnings)) {
  setWindowTitle(tr("Settings"));
  auto* form = new QFormLayout;
  form->addRow(tr("COM Port"), comPortField);
  form->addRow(tr("Device IP"), address_);
  form->addRow(tr("Port Index"), portIndex_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons_);
  // Routed to the overriding accept, so the port index is checked before the dialog closes.
  connect(buttons_, &QDialogButtonBox::accepted, this, &ComMappingForm::accept);
  connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(address_, &QLineEdit::textChanged, this, &ComMappingForm::updateOk);
  connect(portIndex_, &QLineEdit::textChanged, this, &ComMappingForm::updateOk);
}

QPushButton* ComMappingForm::okButton() const { return buttons_->button(QDialogButtonBox::Ok); }

void ComMappingForm::showFields(const std::optional<Ipv4>& address, const QString& portIndex) {
  if (address) address_->setAddress(*address);
  portIndex_->setText(portIndex);
  updateOk();
}

// hasComPort is virtual, so a derived dialog can hold OK disabled until its own COM port control
// is filled.
void ComMappingForm::updateOk() {
  okButton()->setEnabled(hasComPort() &&
                         mappingOkEnabled(portIndex_->text().toStdString(), address_->address()));
}

void ComMappingForm::accept() {
  const auto address = address_->address();
  // Returns without closing whenever OK is disabled or the address does not parse.
  if (!okButton()->isEnabled() || !address) return;
  const auto index = acceptedPortIndex(portIndex_->text().toStdString());
  if (!index) {
    // The dialog stays open after the warning, so the user can correct the index.
    warnings_(this, tr("Invalid port ID"));
    return;
  }
  // Stored only on success; until then address() and portIndex() return zero.
  acceptedAddress_ = *address;
  acceptedPortIndex_ = *index;
  QDialog::accept();
}

}  // namespace tavrik::comports
