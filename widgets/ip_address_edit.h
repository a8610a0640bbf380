#pragma once
// An IPv4 address field: a line edit that accepts only dotted quads of
// 0..255 and reports an address once all four parts are typed.
//
// The field hands its page only complete addresses. A half-typed one
// ("192.168.1.") stays in view as typed, and a dialog refuses to write while
// any field holds one (findIncompleteAddress), so nothing is written that
// the field does not show.
#include <optional>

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
  // The typed address, or nullopt while the text is not a complete quad.
  std::optional<Ipv4> address() const;

 signals:
  // The user typed a complete address.
  void addressEdited(const tavrik::Ipv4& address);

 private:
  void onTextEdited();
};

// The first address field under page (in creation order) that holds a
// half-typed address, or nullptr.
CIpAddressEdit* findIncompleteAddress(const QWidget* page);

// "NodeA Local IP: "192.168.1." is not a complete address. Nothing was written."
QString incompleteAddressWarning(const CIpAddressEdit& field);

}  // namespace tavrik
