#include "widgets/ip_address_edit.h"

#include <QRegularExpressionValidator>

#include "core/bytes.h"

namespace tavrik {

namespace {
const QString kOctet = QStringLiteral("(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])");
}

CIpAddressEdit::CIpAddressEdit(QWidget* parent) : QLineEdit(parent) {
  const QString quad = kOctet + "\\." + kOctet + "\\." + kOctet + "\\." + kOctet;
  setValidator(new QRegularExpressionValidator(QRegularExpression("^" + quad + "$"), this));
  // Wide enough for "255.255.255.255", and no wider: an address does not grow.
  const int width = fontMetrics().horizontalAdvance(QStringLiteral("255.255.255.255")) + 16;
  setMinimumWidth(width);
  setMaximumWidth(width * 5 / 4);
  connect(this, &QLineEdit::textEdited, this, &CIpAddressEdit::onTextEdited);
}

// A half-typed address is dropped when the field is left: it shows what the page holds.
void CIpAddressEdit::focusOutEvent(QFocusEvent* event) {
  if (!hasAcceptableInput()) setText(lastShown_);
  QLineEdit::focusOutEvent(event);
}

void CIpAddressEdit::setAddress(const Ipv4& address) {
  lastShown_ = QString::fromStdString(ipv4Text(address, 0));
  if (text() != lastShown_) setText(lastShown_);
}

std::optional<Ipv4> CIpAddressEdit::address() const {
  Ipv4 parsed{};
  if (!hasAcceptableInput() || !parseIpv4(text().toStdString(), parsed)) return std::nullopt;
  return parsed;
}

void CIpAddressEdit::onTextEdited() {
  if (const auto typed = address()) {
    lastShown_ = text();
    emit addressEdited(*typed);
  }
}

}  // namespace tavrik
