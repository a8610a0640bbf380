#include "shell/messages.h"

#include <QMessageBox>

#include "shell/app_identity.h"

namespace tavrik {

void showMessageBox(QWidget* parent, const QString& text) {
  QMessageBox::warning(parent, kAppTitle, text, QMessageBox::Ok);
}

bool askYesNo(QWidget* parent, const QString& text) {
  return QMessageBox::question(parent, kAppTitle, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
         QMessageBox::Yes;
}

}  // namespace tavrik
