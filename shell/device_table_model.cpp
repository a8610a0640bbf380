/*
 * Presents the device table as a flat Qt table with one row per entry up to rows_, and columns for
 * the device fields plus Last seen. rows_ is the model's own count, kept apart from the table's
 * size so that appended entries become rows only through catchUp's insert or a reload. Conflict
 * marks per row come from findConflicts and are cached in conflicts_, where they supply icons and
 * tooltips for the IP and universe columns. Case-folded sort texts are cached per column for
 * rowLess, and keys being queried are kept in a set that replaces the Last seen text.
 */
#include "shell/device_table_model.h"

#include <algorithm>

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QStyle>

#include "core/catalogue.h"
#include "shell/device_texts.h"
#include "widgets/eight_bit_text.h"

namespace tavrik {

DeviceTableModel::DeviceTableModel(const DeviceTable& table, std::vector<Subnet> localSubnets, QObject* parent)
    : QAbstractTableModel(parent),
      table_(table),
      rows_(static_cast<int>(table.size())),
      localSubnets_(std::move(localSubnets)) {
  conflicts_ = findConflicts(table_.entries(), localSubnets_);
}

int DeviceTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : rows_;
}

int DeviceTableModel::columnCount(const QModelIndex& parent) const {
  // One column more than kDeviceColumnCount, the extra one for Last seen.
  return parent.isValid() ? 0 : static_cast<int>(kDeviceColumnCount) + 1;
}

QString DeviceTableModel::cellText(int row, int column) const {
  if (column != kLastSeenColumn) return fromDeviceText(deviceCellText(entry(row), row + 1, column));
  // The querying mark takes precedence over the age.
  if (querying(row)) return tr("Querying…");
  const Presence& seen = table_.presence(static_cast<std::size_t>(row));
  // The age is the clock's time now minus the last-seen time, so the text changes with time
  // without any model signal.
  const QString age = lastSeenText(table_.clock().nowMs() - seen.lastSeenMs);
  return seen.offline ? tr("offline, %1").arg(age) : age;
}

QVariant DeviceTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || !holds(index.row())) return {};
  const int row = index.row();
  switch (role) {
    case Qt::DisplayRole: return cellText(row, index.column());
    case Qt::ToolTipRole: return tooltip(row, index.column());
    case Qt::DecorationRole: return decoration(row, index.column());
    case Qt::ForegroundRole:
      // Offline rows draw every cell in the palette's disabled text colour; other rows keep the
      // default colour.
      if (!table_.presence(static_cast<std::size_t>(row)).offline) return {};
      return QApplication::palette().brush(QPalette::Disabled, QPalette::Text);
    case Qt::FontRole: {
      if (index.column() != kLastSeenColumn || !querying(row)) return {};
      QFont busy;
      busy.setItalic(true);
      return busy;
    }
    default: return {};
  }
}

QVariant DeviceTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
  // Last seen is checked before kDeviceColumns is indexed, because that array covers the device
  // columns only.
  if (role == Qt::DisplayRole && section == kLastSeenColumn) return columnTitle(kLastSeenLayout);
  if (role == Qt::DisplayRole) return columnTitle(kDeviceColumns[static_cast<std::size_t>(section)]);
  if (role == Qt::ToolTipRole && section == kUniverseColumn)
    return tr("The first universe counted from 1, then as Net-Sub-Universe");
  return {};
}

QString DeviceTableModel::notReachableText() { return tr("not reachable from this computer by its address"); }

void DeviceTableModel::retranslate() {
  emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
  // Skipped with no rows, where index(-1, ...) would be invalid.
  if (rows_ > 0) emit dataChanged(index(0, 0), index(rows_ - 1, columnCount() - 1), {Qt::DisplayRole, Qt::ToolTipRole});
}

void DeviceTableModel::reload() {
  beginResetModel();
  // The sort caches are dropped; sortText rebuilds each one when it is first needed.
  for (auto& texts : sortTexts_) texts.clear();
  rows_ = static_cast<int>(table_.size());
  conflicts_ = findConflicts(table_.entries(), localSubnets_);
  endResetModel();
}

void DeviceTableModel::rowChanged(int row) {
  if (!holds(row)) return;
  // Conflicts are recomputed for the whole table, because one row's address or universes can
  // change the marks of other rows.
  conflicts_ = findConflicts(table_.entries(), localSubnets_);
  for (auto& texts : sortTexts_) texts.clear();
  emit dataChanged(index(row, 0), index(row, columnCount() - 1));
  // Marks of other rows may come or go with this row's address or universes.
  emit dataChanged(index(0, kIpColumn), index(rowCount() - 1, kUniverseColumn),
                   {Qt::DecorationRole, Qt::ToolTipRole});
}

void DeviceTableModel::setQuerying(const DeviceKey& key, bool querying) {
  // Adding a key that is already present, or removing one that is absent, changes nothing and
  // emits no signal.
  if (querying ? !querying_.insert(key).second : querying_.erase(key) == 0) return;
  // Every row carrying the key gets its Last seen cell redrawn.
  for (int row = 0; row < rows_ && static_cast<std::size_t>(row) < table_.size(); ++row) {
    if (entry(row).key() != key) continue;
    const QModelIndex cell = index(row, kLastSeenColumn);
    emit dataChanged(cell, cell, {Qt::DisplayRole, Qt::FontRole});
  }
}

void DeviceTableModel::catchUp(const MergeReport& merged, const std::vector<std::size_t>& offline) {
  const auto size = static_cast<int>(table_.size());
  // For example, after the table has been cleared but the model still counts the old rows.
  if (size < rows_) {  // the table was emptied under the model: start again
    reload();
    return;
  }
  // Changed, back-online and offline rows are all redrawn, but only changed entries get new sort
  // texts, since the other two alter only presence.
  std::vector<std::size_t> rewritten = merged.changed;
  rewritten.insert(rewritten.end(), merged.backOnline.begin(), merged.backOnline.end());
  rewritten.insert(rewritten.end(), offline.begin(), offline.end());
  // The caches are brought up to date before the insert, so a sorting proxy reading them during
  // the insert finds them whole and does not rebuild every column.
  updateSortTexts(merged.changed);
  const bool grew = size > rows_;
  if (grew) {
    beginInsertRows({}, rows_, size - 1);
    // The cache is resized before rows_ grows, so new rows read default marks during the insert;
    // updateConflicts fills them in.
    conflicts_.resize(table_.size());  // unmarked until updateConflicts, after the insert
    rows_ = size;
    endInsertRows();
  }
  // New rows or changed entries may add or clear marks on any row.
  if (grew || !merged.changed.empty()) updateConflicts();
  rowsRewritten(std::move(rewritten));
}

// One dataChanged over the span of the rewritten rows: a merge of a whole
// search rewrites thousands, and a signal each would cost the view more.
void DeviceTableModel::rowsRewritten(std::vector<std::size_t> rows) {
  if (rows.empty()) return;
  const auto [low, high] = std::minmax_element(rows.begin(), rows.end());
  // Rewritten rows 3, 40 and 7 give one signal covering rows 3 to 40, which also redraws the
  // unchanged rows in between.
  emit dataChanged(index(static_cast<int>(*low), 0), index(static_cast<int>(*high), columnCount() - 1));
}

// Marks of other rows may come or go with a row's address or universes:
// only rows whose marks differ are redrawn.
void DeviceTableModel::updateConflicts() {
  std::vector<RowConflicts> now = findConflicts(table_.entries(), localSubnets_);
  // Starting with low above high means no difference emits nothing.
  int low = rows_;
  int high = -1;
  for (int row = 0; row < rows_ && static_cast<std::size_t>(row) < now.size(); ++row) {
    const auto i = static_cast<std::size_t>(row);
    // Rows beyond the old cache count as changed.
    if (i < conflicts_.size() && conflicts_[i] == now[i]) continue;
    low = std::min(low, row);
    high = row;
  }
  conflicts_ = std::move(now);
  if (high >= low)
    emit dataChanged(index(low, kIpColumn), index(high, kUniverseColumn), {Qt::DecorationRole, Qt::ToolTipRole});
}

// Keeps the sort's cached texts whole: new rows are added, changed ones
// made again, so a sorted list takes a merge without reading every row.
void DeviceTableModel::updateSortTexts(const std::vector<std::size_t>& rows) {
  for (std::size_t column = 0; column < sortTexts_.size(); ++column) {
    std::vector<QString>& texts = sortTexts_[column];
    // An empty cache is skipped; sortText builds it whole when it is first needed.
    if (texts.empty()) continue;
    const auto text = [&](std::size_t i) { return cellText(static_cast<int>(i), static_cast<int>(column)).toCaseFolded(); };
    for (const std::size_t i : rows)
      if (i < texts.size()) texts[i] = text(i);
    for (std::size_t i = texts.size(); i < table_.size(); ++i) texts.push_back(text(i));
  }
}

bool DeviceTableModel::rowLess(int a, int b, int column) const {
  // Rows the model does not hold compare by index.
  if (!holds(a) || !holds(b)) return a < b;
  const SummaryInfo& x = entry(a);
  const SummaryInfo& y = entry(b);
  switch (column) {
    case kNumberColumn: return a < b;
    case kIpColumn: return ipNumber(x) < ipNumber(y);
    case kUniverseColumn: return firstUniverse(x) < firstUniverse(y);
    case kUniCountColumn: return universeCount(x) < universeCount(y);
    case kLastSeenColumn:  // the most recently seen first, as the shortest time
      return table_.presence(static_cast<std::size_t>(a)).lastSeenMs >
             table_.presence(static_cast<std::size_t>(b)).lastSeenMs;
    // Text columns compare their case-folded texts, so case does not change the order.
    default: return sortText(a, column) < sortText(b, column);
  }
}

const QString& DeviceTableModel::sortText(int row, int column) const {
  std::vector<QString>& texts = sortTexts_.at(static_cast<std::size_t>(column));
  // The cache is rebuilt whenever its length differs from the table's, for example after reload or
  // rowChanged has cleared it.
  if (texts.size() != table_.size()) {
    texts.clear();
    texts.reserve(table_.size());
    for (std::size_t i = 0; i < table_.size(); ++i)
      texts.push_back(fromDeviceText(deviceCellText(table_.at(i), static_cast<int>(i) + 1, column)).toCaseFolded());
  }
  return texts[static_cast<std::size_t>(row)];
}

QString DeviceTableModel::otherDevice(std::size_t row, bool withMac) const {
  // An index outside the table gives a generic phrase.
  if (row >= table_.size()) return tr("another device");
  const SummaryInfo& other = table_.at(row);
  const std::string detail = withMac ? other.macText() : other.ipText();
  return fromDeviceText(modelName(other.typeCode()) + " " + other.name() + " (" + detail + ")").simplified();
}

QVariant DeviceTableModel::tooltip(int row, int column) const {
  const RowConflicts& marks = conflicts(row);
  QStringList lines;
  if (column == kIpColumn) {
    // The other device is named by its MAC, because its IP address is the same; for universe
    // overlaps it is named by its IP address.
    if (marks.sameIp) lines << tr("Same IP address as %1").arg(otherDevice(*marks.sameIp, true));
    if (marks.unreachable) lines << notReachableText();
  } else if (column == kUniverseColumn) {
    if (marks.sameUniverse)
      lines << tr("Universes overlap with %1").arg(otherDevice(*marks.sameUniverse, false));
    // The universe explanation is always part of this column's tooltip, with or without an
    // overlap.
    lines << universeExplanation(entry(row));
  }
  return lines.isEmpty() ? QVariant() : QVariant(lines.join(QLatin1Char('\n')));
}

QVariant DeviceTableModel::decoration(int row, int column) const {
  const RowConflicts& marks = conflicts(row);
  QStyle* style = QApplication::style();
  // The same-IP warning is checked before the unreachable note, and a cell shows at most one icon.
  if (column == kIpColumn && marks.sameIp) return style->standardIcon(QStyle::SP_MessageBoxWarning);
  if (column == kIpColumn && marks.unreachable) return style->standardIcon(QStyle::SP_MessageBoxInformation);
  if (column == kUniverseColumn && marks.sameUniverse) return style->standardIcon(QStyle::SP_MessageBoxWarning);
  return {};
}

}  // namespace tavrik
