#pragma once
// Whether a dialog's texts fit in it.
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

namespace tavrik::test {

// What the dialog shows cut short at its smallest size: a tab beside the
// tab bar or behind its scroll arrows, or a label smaller than its text,
// on any of its pages.
inline QStringList cutTexts(QDialog& dialog) {
  dialog.resize(0, 0);  // held at the least its layout allows
  QCoreApplication::processEvents();
  QStringList cut;
  auto* tabs = dialog.findChild<QTabWidget*>();
  const QTabBar* bar = tabs->tabBar();
  for (const QToolButton* arrow : bar->findChildren<QToolButton*>())
    if (arrow->isVisible()) cut << QStringLiteral("the tab bar's scroll arrows");
  for (int i = 0; i < tabs->count(); ++i) {
    if (!bar->rect().contains(bar->tabRect(i))) cut << tabs->tabText(i);
    tabs->setCurrentIndex(i);
    QCoreApplication::processEvents();
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
      if (!label->isVisible() || label->wordWrap()) continue;
      const QSize needed = label->sizeHint();
      if (label->width() < needed.width() || label->height() < needed.height()) cut << label->text();
    }
  }
  return cut;
}

}  // namespace tavrik::test
