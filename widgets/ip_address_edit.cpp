#include "widgets/ip_address_edit.h"

#include <QCoreApplication>
#include <QPointer>
#include <QRegularExpressionValidator>

#include "core/bytes.h"

namespace tavrik {

namespace {

// One validator for every address field, owned by the application: each
// validator compiles its expression again at its first check, which costs
// more than the rest of the field.
QValidator* quadValidator() {
  static QPointer<QValidator> shared;
  if (!shared) {
    const QString octet = QStringLiteral("(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])");
    const QRegularExpression quad("^" + octet + "\\." + octet + "\\." + octet + "\\." + octet + "$");
    shared = new QRegularExpressionValidator(quad, QCoreApplication::instance());
  }
  return shared;
}

}  // namespace

CIpAddressEdit::CIpAddressEdit(const QString& name, QWidget* parent) : QLineEdit(parent) {
  setAccessibleName(name);
  setValidator(quadValidator());
  // Wide enough for "255.255.255.255", and no wider: an address does not grow.
  const int width = fontMetrics().horizontalAdvance(QStringLiteral("255.255.255.255")) + 16;
  setMinimumWidth(width);
  setMaximumWidth(width * 5 / 4);
  connect(this, &QLineEdit::textEdited, this, [this](const QString& typed) { emit textTyped(typed.toStdString()); });
}

void CIpAddressEdit::setAddress(const Ipv4& address) {
  const QString shown = QString::fromStdString(ipv4Text(address, 0));
  if (text() != shown) setText(shown);
}

void CIpAddressEdit::showTyped(const std::string& text) {
  const QString shown = QString::fromStdString(text);
  if (this->text() != shown) setText(shown);
}

std::optional<Ipv4> CIpAddressEdit::address() const {
  Ipv4 parsed{};
  if (!hasAcceptableInput() || !parseIpv4(text().toStdString(), parsed)) return std::nullopt;
  return parsed;
}

}  // namespace tavrik
