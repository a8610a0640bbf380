/*
 * Shows the system Open dialog from no start directory; empty on cancel.
 */
#include "widgets/file_chooser.h"

#include <QFileDialog>

namespace tavrik {

QString chooseFileToOpen(QWidget* parent, const QString& caption, const QString& filter) {
  return QFileDialog::getOpenFileName(parent, caption, QString(), filter);
}

}  // namespace tavrik
