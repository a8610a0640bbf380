#pragma once
// Sorting and filtering of the device list, the toolkit's own: a header
// click sorts in the model's order of rows (rowLess), and the filter keeps the rows whose
// type, model, MAC, IP address, name or description holds the typed text.
#include <QSortFilterProxyModel>

namespace tavrik {

class DeviceTableModel;

class DeviceFilterProxy : public QSortFilterProxyModel {
  Q_OBJECT
 public:
  explicit DeviceFilterProxy(DeviceTableModel* source, QObject* parent = nullptr);

  // Keeps only rows that hold text (case ignored, spaces around it too);
  // an empty text keeps every row.
  void setFilterText(const QString& text);
  QString filterText() const { return filter_; }

 protected:
  bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
  bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

 private:
  DeviceTableModel* source_;
  QString filter_;
};

}  // namespace tavrik
