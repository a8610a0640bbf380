#include "shell/messages.h"

#include <QMessageBox>

#include "shell/app_identity.h"

namespace tavrik {

void showMessageBox(QWidget* parent, const QString& text) {
  QMessageBox::warning(parent, kAppTitle, text, QMessageBox::Ok);
}

}  // namespace tavrik
