/*
 * Caches each section's size from QHeaderView in kept_, keyed by logical index, and returns it
 * while the section's title and the sort indicator's visibility still match what was stored.
 * setModel and event empty the cache when the model's header data, the font or the style changes,
 * so the next request measures again.
 */
#include "shell/title_header.h"

#include <QEvent>

namespace tavrik {

TitleHeader::TitleHeader(Qt::Orientation orientation, QWidget* parent) : QHeaderView(orientation, parent) {}

void TitleHeader::setModel(QAbstractItemModel* model) {
  // The old model's signal is disconnected so that its header changes no longer clear this
  // header's cache.
  if (this->model() != nullptr) disconnect(this->model(), &QAbstractItemModel::headerDataChanged, this, nullptr);
  kept_.clear();
  QHeaderView::setModel(model);
  if (model != nullptr)
    connect(model, &QAbstractItemModel::headerDataChanged, this, [this] { kept_.clear(); });
}

QSize TitleHeader::sectionSizeFromContents(int logicalIndex) const {
  const QString title = model() == nullptr ? QString() : model()->headerData(logicalIndex, orientation()).toString();
  const auto it = kept_.constFind(logicalIndex);
  // Both the title and the sort indicator are compared because either changes the width Qt
  // measures; on a miss the new size replaces the stored entry.
  if (it != kept_.constEnd() && it->title == title && it->sortIndicator == isSortIndicatorShown()) return it->size;
  const QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
  kept_.insert(logicalIndex, Kept{title, isSortIndicatorShown(), size});
  return size;
}

bool TitleHeader::event(QEvent* event) {
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) kept_.clear();
  return QHeaderView::event(event);
}

}  // namespace tavrik
