#pragma once
// What the add and the modify dialogs share: the caption "Settings", the
// COM port row, the device address and port index fields, and OK enabled
// and checked by the same rules.
#include <cstdint>
#include <optional>

#include <QDialog>

#include "core/ipv4.h"
#include "widgets/validation_warning.h"

class QDialogButtonBox;
class QFormLayout;
class QLineEdit;
class QPushButton;

namespace tavrik {
class CIpAddressEdit;
}

namespace tavrik::comports {

class ComMappingForm : public QDialog {
  Q_OBJECT
 public:
  // The address and port index taken on OK.
  Ipv4 address() const { return acceptedAddress_; }
  std::uint32_t portIndex() const { return acceptedPortIndex_; }

  CIpAddressEdit* addressField() const { return address_; }
  QLineEdit* portIndexField() const { return portIndex_; }
  QPushButton* okButton() const;

  // Checks the port index; closes with the values, or warns "Invalid port
  // ID" (outside 0 to 256) and stays open.
  void accept() override;

 protected:
  // comPortField is the dialog's own COM port control.
  ComMappingForm(QWidget* comPortField, WarningSink warnings, QWidget* parent);

  // The dialog's own COM port control.
  QWidget* comPortField() const { return comPortField_; }
  // Starts the fields with the values given, or empty.
  void showFields(const std::optional<Ipv4>& address, const QString& portIndex);
  // Enables OK by the fields' rule, and what a dialog adds to it.
  void updateOk();
  virtual bool hasComPort() const { return true; }

 private:
  QWidget* comPortField_;
  CIpAddressEdit* address_;
  QLineEdit* portIndex_;
  QDialogButtonBox* buttons_;
  WarningSink warnings_;
  Ipv4 acceptedAddress_{};
  std::uint32_t acceptedPortIndex_ = 0;
};

}  // namespace tavrik::comports
