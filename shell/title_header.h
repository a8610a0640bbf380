#pragma once
// The device list's header. Qt sizes a section from its title again each
// time the header's size hint or a section's hint is asked for (several
// times while the window is put together), and each time lays the title
// out in a bold font; this header keeps each section's size until its
// title, the font or the style changes.
#include <QHash>
#include <QHeaderView>
#include <QSize>
#include <QString>

namespace tavrik {

class TitleHeader : public QHeaderView {
  Q_OBJECT
 public:
  explicit TitleHeader(Qt::Orientation orientation, QWidget* parent = nullptr);

  // Forgets the kept sizes when model's titles change.
  void setModel(QAbstractItemModel* model) override;

 protected:
  QSize sectionSizeFromContents(int logicalIndex) const override;
  // Forgets them before Qt sizes the header again for a new font or style.
  bool event(QEvent* event) override;

 private:
  struct Kept {
    QString title;
    bool sortIndicator = false;
    QSize size;
  };
  mutable QHash<int, Kept> kept_;
};

}  // namespace tavrik
