#pragma once
// The search dialog's live list: the first rows of the device table, grown
// as devices are found. Cells are computed when shown (no item per row), so
// a flood of replies costs the dialog next to nothing and its sockets are
// read as fast as the replies come.
#include <QAbstractTableModel>

#include "core/device_table.h"

namespace tavrik {

class SearchListModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  // table must outlive the model.
  explicit SearchListModel(const DeviceTable& table, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

  // Shows every table entry not shown yet, in one insertion.
  void catchUp();
  // Shows no rows (the table was emptied).
  void clear();

 private:
  const DeviceTable& table_;
  int shown_ = 0;
};

}  // namespace tavrik
