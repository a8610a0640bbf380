/*
 * Supplies the real message sink, a modal warning box with a single OK button captioned with the
 * application title, and the texts the workbench shows, each looked up under the
 * "tavrik::Messages" translation context.
 */
#include "shell/messages.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "shell/app_identity.h"

namespace tavrik {

void showMessageBox(QWidget* parent, const QString& text) {
  QMessageBox::warning(parent, kAppTitle, text, QMessageBox::Ok);
}

QString socketLayerFailedText() {
  // Translated on every call rather than stored, so a language chosen at run time applies to the
  // next box shown.
  return QCoreApplication::translate("tavrik::Messages", "Initialisation of the Windows communication ports failed.");
}

QString searchSocketFailedText() {
  return QCoreApplication::translate("tavrik::Messages", "Can not create Search Socket!");
}

QString broadcastStormText() {
  return QCoreApplication::translate("tavrik::Messages",
                                     "A broadcast storm may be under way; disconnect the wired network and try again!!!");
}

}  // namespace tavrik
