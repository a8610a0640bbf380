/*
 * Implements the real warning sink, which blocks the calling thread until the user dismisses the
 * box.
 */
#include "widgets/validation_warning.h"

#include <QApplication>
#include <QMessageBox>

namespace tavrik {

void showValidationWarning(QWidget* parent, const QString& text) {
  QMessageBox::warning(parent, QApplication::applicationName(), text);
}

}  // namespace tavrik
