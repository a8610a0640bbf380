/*
 * Builds small page controls and puts model text into them, decoding that text as UTF-8.
 */
#include "widgets/page_controls.h"

#include <QComboBox>
#include <QLineEdit>

#include "widgets/model_text.h"

namespace tavrik {

QComboBox* makeChoiceCombo(std::span<const std::string_view> list, QWidget* parent) {
  auto* combo = new QComboBox(parent);
  for (std::string_view entry : list) combo->addItem(modelText(entry));
  // Index -1 leaves no entry chosen until the page sets one.
  combo->setCurrentIndex(-1);
  return combo;
}

QLineEdit* makeNumberField(const QString& name, int digits, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  edit->setMaxLength(digits);
  // Room for one digit more than the limit, plus 16 pixels of margin.
  edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance(QString(digits + 1, QChar('0'))) + 16);
  return edit;
}

void showText(QLineEdit* edit, const QString& text) {
  if (edit->text() != text) edit->setText(text);
}

QString qText(std::string_view text) {
  // The explicit size takes the view as it is, without needing a terminator.
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace tavrik
