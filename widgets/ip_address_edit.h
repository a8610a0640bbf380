#pragma once
// An IPv4 address field: a line edit that accepts only digits and dots in
// the shape of a dotted quad of 0..255. It shows the model's text and
// forwards what is typed (textTyped); the model's address field decides
// whether the text is a complete address and refuses it otherwise.
//
// Dialogs whose models still hold only complete addresses use
// addressEdited and findIncompleteAddress instead.
#include <optional>
#include <string>

#include <QLineEdit>

#include "core/ipv4.h"

namespace tavrik {

class CIpAddressEdit : public QLineEdit {
  Q_OBJECT
 public:
  // name is how warnings refer to the field ("NodeA Local IP"); it is also
  // the field's accessible name.
  explicit CIpAddressEdit(const QString& name, QWidget* parent = nullptr);

  // Shows address as "%d.%d.%d.%d"; emits nothing.
  void setAddress(const Ipv4& address);
  // Shows the model's text as it stands; emits nothing.
  void showTyped(const std::string& text);
  // The typed address, or nullopt while the text is not a complete quad.
  std::optional<Ipv4> address() const;

 signals:
  // The user typed a complete address.
  void addressEdited(const tavrik::Ipv4& address);
  // The user changed the text, complete or not.
  void textTyped(const std::string& text);

 private:
  void onTextEdited();
};

// The first address field under page (in creation order) that holds a
// half-typed address, or nullptr.
CIpAddressEdit* findIncompleteAddress(const QWidget* page);

// "NodeA Local IP: "192.168.1." is not a complete address. Nothing was written."
QString incompleteAddressWarning(const CIpAddressEdit& field);

}  // namespace tavrik
