/*
 * Builds the shared option-dialog frame: a status line that starts red and is recoloured per
 * message, and a layout stacking panel and tabs over the status and buttons.
 */
#include "widgets/option_dialog_frame.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavrik {

QLabel* makeStatusLine(QWidget* parent) {
  auto* status = new QLabel(parent);
  status->setObjectName("status");
  status->setWordWrap(true);
  status->setStyleSheet(QStringLiteral("color: #a00000;"));
  return status;
}

void showStatus(QLabel* status, const QString& text, bool problem) {
  // An empty style sheet drops the red, so the line returns to the normal text colour.
  status->setStyleSheet(problem ? QStringLiteral("color: #a00000;") : QString());
  status->setText(text);
}

void layOutOptionsDialog(QDialog* dialog, QWidget* panel, QWidget* tabs, QLabel* status,
                         std::initializer_list<QPushButton*> buttons) {
  auto* top = new QHBoxLayout;
  top->addWidget(panel);
  // Stretch 1 gives the tabs all spare width while the panel keeps its own.
  top->addWidget(tabs, 1);
  auto* row = new QHBoxLayout;
  row->addStretch();
  for (QPushButton* button : buttons) row->addWidget(button);
  auto* layout = new QVBoxLayout(dialog);
  layout->addLayout(top, 1);
  layout->addWidget(status);
  layout->addLayout(row);
}

}  // namespace tavrik
