#pragma once
// An IPv4 address field: a line edit that accepts only dotted quads of
// 0..255 and reports an address once all four parts are typed.
#include <optional>

#include <QLineEdit>

#include "core/ipv4.h"

namespace tavrik {

class CIpAddressEdit : public QLineEdit {
  Q_OBJECT
 public:
  explicit CIpAddressEdit(QWidget* parent = nullptr);

  // Shows address as "%d.%d.%d.%d"; emits nothing.
  void setAddress(const Ipv4& address);
  // The typed address, or nullopt while the text is not a complete quad.
  std::optional<Ipv4> address() const;

 signals:
  // The user typed a complete address.
  void addressEdited(const tavrik::Ipv4& address);

 protected:
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void onTextEdited();

  QString lastShown_;  // the last complete address, restored when a half-typed one is left
};

}  // namespace tavrik
