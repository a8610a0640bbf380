#pragma once
// Whether the window's texts fit their widgets: a text narrower than it
// needs is cut on screen, which reads as another value or a missing tab.
#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>

namespace tavrik::test {

inline QString fitPlace(const QWidget* w) {
  const QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
  return w->window()->windowTitle() + QStringLiteral(" / ") + name;
}

inline bool cutLabel(const QLabel* label) {
  if (label->text().isEmpty() || label->wordWrap() || !label->pixmap().isNull()) return false;
  const QSize needed = label->sizeHint();
  return label->width() < needed.width() || label->height() < needed.height();
}

inline bool cutButton(const QAbstractButton* button) {
  // Tool buttons are icons (and a tab bar's scroll arrows, checked there).
  if (button->text().isEmpty() || qobject_cast<const QToolButton*>(button) != nullptr) return false;
  return button->width() < button->sizeHint().width();
}

inline bool cutGroupTitle(const QGroupBox* group) {
  if (group->title().isEmpty()) return false;
  const QFontMetrics metrics = group->fontMetrics();
  return group->width() < metrics.horizontalAdvance(group->title()) + metrics.height();
}

// Every column but a stretched last one shows its title whole (cells hold
// the devices' own texts, which the user widens a column for).
inline QStringList cutColumns(const QTreeView* view) {
  QStringList cut;
  const QHeaderView* header = view->header();
  const int columns = view->model() != nullptr ? view->model()->columnCount() : 0;
  for (int column = 0; column < columns; ++column) {
    if (header->isSectionHidden(column)) continue;
    if (column == columns - 1 && header->stretchLastSection()) continue;
    if (header->sectionSize(column) < header->sectionSizeHint(column))
      cut << fitPlace(view) + QStringLiteral(" column ") + view->model()->headerData(column, Qt::Horizontal).toString();
  }
  return cut;
}

// What of root's visible texts does not fit as it is laid out now.
inline QStringList cutWidgets(const QWidget& root) {
  QStringList cut;
  for (const QWidget* w : root.findChildren<QWidget*>()) {
    if (!w->isVisible()) continue;
    if (const auto* label = qobject_cast<const QLabel*>(w); label && cutLabel(label))
      cut << label->text();
    else if (const auto* button = qobject_cast<const QAbstractButton*>(w); button && cutButton(button))
      cut << button->text();
    else if (const auto* group = qobject_cast<const QGroupBox*>(w); group && cutGroupTitle(group))
      cut << group->title();
    else if (const auto* bar = qobject_cast<const QTabBar*>(w); bar && bar->width() < bar->sizeHint().width())
      cut << fitPlace(w) + QStringLiteral(": tabs behind scroll arrows");
    else if (const auto* view = qobject_cast<const QTreeView*>(w))
      cut << cutColumns(view);
  }
  return cut;
}

// What the dialog shows cut short at its smallest size: a tab beside the
// tab bar or behind its scroll arrows, or a text its widget cannot hold,
// on any of its pages.
inline QStringList cutTexts(QDialog& dialog) {
  dialog.resize(0, 0);  // held at the least its layout allows
  QCoreApplication::processEvents();
  auto* tabs = dialog.findChild<QTabWidget*>();
  if (tabs == nullptr) return cutWidgets(dialog);
  QStringList cut;
  const QTabBar* bar = tabs->tabBar();
  for (const QToolButton* arrow : bar->findChildren<QToolButton*>())
    if (arrow->isVisible()) cut << QStringLiteral("the tab bar's scroll arrows");
  for (int i = 0; i < tabs->count(); ++i) {
    if (!bar->rect().contains(bar->tabRect(i))) cut << tabs->tabText(i);
    tabs->setCurrentIndex(i);
    QCoreApplication::processEvents();
    cut << cutWidgets(dialog);
  }
  cut.removeDuplicates();
  return cut;
}

}  // namespace tavrik::test
