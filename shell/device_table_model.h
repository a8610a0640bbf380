#pragma once
// The device table as a Qt table model: row i is table entry i, cells are
// computed when the view asks (no item per cell), so a search of 65,000
// devices lists at once. Rows in a conflict carry an icon and a tooltip
// naming the other device. A device offline (a search went unanswered) is
// greyed; the last column says how long since each device answered, or
// "Querying…" while it is asked for its record again.
#include <array>
#include <set>
#include <vector>

#include <QAbstractTableModel>

#include "core/device_conflicts.h"
#include "core/device_table.h"
#include "shell/device_texts.h"

namespace tavrik {

class DeviceTableModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  // table must outlive the model. localSubnets: this computer's subnets,
  // for the "not reachable" mark (empty: nothing is marked so).
  DeviceTableModel(const DeviceTable& table, std::vector<Subnet> localSubnets, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

  // The table changed as a whole (a search, Clear): every row is read again.
  // Until then the model keeps the row count it had, so a view painted
  // while a search refills the table never reads past its end.
  void reload();
  // Entry row changed: its cells and every row's marks are read again.
  void rowChanged(int row);
  // A merge into the table: its appended entries are inserted as rows, its
  // changed ones rewritten, and marks that came or went with them redrawn;
  // no reset, so a view's sort, filter and selection stay. offline: entries
  // just marked offline.
  void catchUp(const MergeReport& merged, const std::vector<std::size_t>& offline = {});
  // The device of key is being asked for its record (or no longer is): its
  // row's Last seen cell says so, in italics. Held by key, so the mark
  // follows the device when rows move.
  void setQuerying(const DeviceKey& key, bool querying);

  std::size_t tableSize() const { return table_.size(); }
  const SummaryInfo& entry(int row) const { return table_.at(static_cast<std::size_t>(row)); }
  const RowConflicts& conflicts(int row) const { return conflicts_.at(static_cast<std::size_t>(row)); }

  // The sort's order of two rows by column: numbers for No., IP address,
  // universe and count, the shown text (case ignored) for the others.
  bool rowLess(int a, int b, int column) const;

  // The language changed: the titles and the cells' words are read again.
  void retranslate();

  // The tooltip of a row that is not reachable by its address.
  static QString notReachableText();

 private:
  const QString& sortText(int row, int column) const;
  QVariant tooltip(int row, int column) const;
  QVariant decoration(int row, int column) const;
  QString otherDevice(std::size_t row, bool withMac) const;
  QString cellText(int row, int column) const;
  bool querying(int row) const { return !querying_.empty() && querying_.count(entry(row).key()) != 0; }
  void updateConflicts();
  void updateSortTexts(const std::vector<std::size_t>& rows);
  void rowsRewritten(std::vector<std::size_t> rows);

  bool holds(int row) const { return row >= 0 && row < rows_ && static_cast<std::size_t>(row) < table_.size(); }

  const DeviceTable& table_;
  int rows_ = 0;
  std::vector<Subnet> localSubnets_;
  std::vector<RowConflicts> conflicts_;
  std::set<DeviceKey> querying_;
  // A text column's cells, case-folded, made once per sort rather than twice
  // per comparison.
  mutable std::array<std::vector<QString>, kDeviceColumnCount> sortTexts_;
};

}  // namespace tavrik
