/*
 * Presents the first shown_ rows of the device table. shown_ trails the table and moves only
 * through catchUp, which announces all new rows in one insertion, and clear, which resets it to
 * zero. The view therefore receives proper row notifications, even though the table grows between
 * refreshes without telling the model.
 */
#include "shell/search_list_model.h"

#include "shell/device_texts.h"
#include "widgets/eight_bit_text.h"

namespace tavrik {

SearchListModel::SearchListModel(const DeviceTable& table, QObject* parent)
    : QAbstractTableModel(parent), table_(table) {}

int SearchListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : shown_; }

int SearchListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(kSearchColumnCount);
}

QVariant SearchListModel::data(const QModelIndex& index, int role) const {
  // Rows beyond shown_ are empty even if the table already holds them, until catchUp announces
  // them.
  if (role != Qt::DisplayRole || !index.isValid() || index.row() >= shown_) return {};
  const auto row = static_cast<std::size_t>(index.row());
  // Also covers a table emptied before clear() has reset shown_.
  if (row >= table_.size()) return {};
  // The row number shown is 1-based: model row 0 displays as 1.
  return fromDeviceText(deviceCellText(table_.at(row), index.row() + 1, index.column()));
}

QVariant SearchListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
      section >= static_cast<int>(kSearchColumnCount))
    return {};
  return columnTitle(kSearchColumns[static_cast<std::size_t>(section)]);
}

void SearchListModel::catchUp() {
  const int total = static_cast<int>(table_.size());
  // An unchanged or smaller table inserts nothing; a shrink is handled only by clear().
  if (total <= shown_) return;
  // For example, with shown_ 3 and 7 entries, rows 3 to 6 are announced in one notification.
  beginInsertRows({}, shown_, total - 1);
  shown_ = total;
  endInsertRows();
}

void SearchListModel::clear() {
  beginResetModel();
  shown_ = 0;
  endResetModel();
}

}  // namespace tavrik
