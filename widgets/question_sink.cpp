/*
 * Asks a modal Yes/No question; any result but Yes counts as No.
 */
#include "widgets/question_sink.h"

#include <QApplication>
#include <QMessageBox>

namespace tavrik {

bool askYesNo(QWidget* parent, const QString& text) {
  return QMessageBox::question(parent, QApplication::applicationName(), text, QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::No) == QMessageBox::Yes;
}

}  // namespace tavrik
