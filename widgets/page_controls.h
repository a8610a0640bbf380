#pragma once
// Small helpers the family pages share to put model values into controls.
#include <span>
#include <string_view>

#include <QString>


class QComboBox;
class QLineEdit;
class QWidget;

namespace tavrik {

// A drop-down list holding the entries of list, in order, without a selection.
QComboBox* makeChoiceCombo(std::span<const std::string_view> list, QWidget* parent);

// A short numeric field of at most digits characters, named name; the page
// model validates what is typed.
QLineEdit* makeNumberField(const QString& name, int digits, QWidget* parent);

// Puts text into edit unless it holds it already, so that the caret of a
// field being typed into stays where it is.
void showText(QLineEdit* edit, const QString& text);

// Texts from the models: 8-bit text, shown as UTF-8 like the device list.
QString qText(std::string_view text);

}  // namespace tavrik
