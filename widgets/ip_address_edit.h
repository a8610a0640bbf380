#pragma once
// An IPv4 address field: a line edit that accepts only digits and dots in
// the shape of a dotted quad of 0..255. It shows the model's text and
// forwards what is typed (textTyped); the model's address field decides
// whether the text is a complete address and refuses it otherwise.
#include <optional>
#include <string>

#include <QLineEdit>

#include "core/ipv4.h"

namespace tavrik {

class CIpAddressEdit : public QLineEdit {
  Q_OBJECT
 public:
  // name is the field's accessible name, by which a refusal is focused
  // ("NodeA Local IP").
  explicit CIpAddressEdit(const QString& name, QWidget* parent = nullptr);

  // Shows address as "%d.%d.%d.%d"; emits nothing.
  void setAddress(const Ipv4& address);
  // Shows the model's text as it stands; emits nothing.
  void showTyped(const std::string& text);
  // The typed address, or nullopt while the text is not a complete quad.
  std::optional<Ipv4> address() const;

 signals:
  // The user changed the text, complete or not.
  void textTyped(const std::string& text);
};

}  // namespace tavrik
