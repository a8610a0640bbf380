#pragma once
// IP Search's question: the address to send the search to instead of the
// broadcast address, for devices behind a router. The last address used is
// remembered in the settings and offered again.
#include <QDialog>

class QLabel;

namespace tavrik {

class CIpAddressEdit;

class CIpSearchDlg : public QDialog {
  Q_OBJECT
 public:
  explicit CIpSearchDlg(QWidget* parent = nullptr);

  // OK: closes only on a whole address other than 0.0.0.0, remembers it;
  // anything else is refused in the dialog and the field keeps its text.
  void accept() override;

  // The accepted address as typed ("10.0.7.20").
  QString address() const { return accepted_; }
  CIpAddressEdit* addressField() const { return field_; }
  // What the dialog says about the typed text; empty while all is well.
  QString problem() const;

  // The address remembered from the last IP Search, or empty.
  static QString rememberedAddress();

 private:
  CIpAddressEdit* field_ = nullptr;
  QLabel* problem_ = nullptr;
  QString accepted_;
};

}  // namespace tavrik
