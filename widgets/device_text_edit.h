#pragma once
// A line edit bound to a device text (a name, an SSID, a key): 8-bit text
// that the device keeps as Latin-1 bytes. What is typed goes to the model
// as device bytes; a character beyond Latin-1 is refused as it is typed or
// pasted, by the rule and in the words the CLI uses, and the field keeps
// the text it had.
#include <functional>
#include <string>

#include <QValidator>

class QLineEdit;

namespace tavrik {

class CDeviceTextValidator : public QValidator {
  Q_OBJECT
 public:
  // Installs itself on edit, which owns it.
  explicit CDeviceTextValidator(QLineEdit* edit);

  // Invalid (the edit is not taken) for text the device cannot hold.
  State validate(QString& input, int& pos) const override;

 signals:
  // "<field>: only single-byte (Latin-1) characters. Nothing was written.",
  // the field named by the edit's accessible name.
  void refused(const QString& warning);

 private:
  QLineEdit* edit_;
};

// Installs the validator on edit and hands every edit the user makes to
// take as device bytes.
void bindDeviceText(QLineEdit* edit, std::function<void(std::string)> take);

}  // namespace tavrik
