#include "shell/device_table_model.h"

#include <QApplication>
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
  return parent.isValid() ? 0 : static_cast<int>(kDeviceColumnCount);
}

QVariant DeviceTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || !holds(index.row())) return {};
  const int row = index.row();
  switch (role) {
    case Qt::DisplayRole: return fromDeviceText(deviceCellText(entry(row), row + 1, index.column()));
    case Qt::ToolTipRole: return tooltip(row, index.column());
    case Qt::DecorationRole: return decoration(row, index.column());
    default: return {};
  }
}

QVariant DeviceTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= static_cast<int>(kDeviceColumnCount)) return {};
  if (role == Qt::DisplayRole) return QString::fromUtf8(kDeviceColumns[static_cast<std::size_t>(section)].title);
  if (role == Qt::ToolTipRole && section == kUniverseColumn)
    return QStringLiteral("The first universe counted from 1, then as Net-Sub-Universe");
  return {};
}

void DeviceTableModel::reload() {
  beginResetModel();
  for (auto& texts : sortTexts_) texts.clear();
  rows_ = static_cast<int>(table_.size());
  conflicts_ = findConflicts(table_.entries(), localSubnets_);
  endResetModel();
}

void DeviceTableModel::rowChanged(int row) {
  if (!holds(row)) return;
  conflicts_ = findConflicts(table_.entries(), localSubnets_);
  for (auto& texts : sortTexts_) texts.clear();
  emit dataChanged(index(row, 0), index(row, columnCount() - 1));
  // Marks of other rows may come or go with this row's address or universes.
  emit dataChanged(index(0, kIpColumn), index(rowCount() - 1, kUniverseColumn),
                   {Qt::DecorationRole, Qt::ToolTipRole});
}

bool DeviceTableModel::rowLess(int a, int b, int column) const {
  if (!holds(a) || !holds(b)) return a < b;
  const SummaryInfo& x = entry(a);
  const SummaryInfo& y = entry(b);
  switch (column) {
    case kNumberColumn: return a < b;
    case kIpColumn: return ipNumber(x) < ipNumber(y);
    case kUniverseColumn: return firstUniverse(x) < firstUniverse(y);
    case kUniCountColumn: return universeCount(x) < universeCount(y);
    default: return sortText(a, column) < sortText(b, column);
  }
}

const QString& DeviceTableModel::sortText(int row, int column) const {
  std::vector<QString>& texts = sortTexts_.at(static_cast<std::size_t>(column));
  if (texts.size() != table_.size()) {
    texts.clear();
    texts.reserve(table_.size());
    for (std::size_t i = 0; i < table_.size(); ++i)
      texts.push_back(fromDeviceText(deviceCellText(table_.at(i), static_cast<int>(i) + 1, column)).toCaseFolded());
  }
  return texts[static_cast<std::size_t>(row)];
}

QString DeviceTableModel::otherDevice(std::size_t row, bool withMac) const {
  if (row >= table_.size()) return QStringLiteral("another device");
  const SummaryInfo& other = table_.at(row);
  const std::string detail = withMac ? other.macText() : other.ipText();
  return fromDeviceText(modelName(other.typeCode()) + " " + other.name() + " (" + detail + ")").simplified();
}

QVariant DeviceTableModel::tooltip(int row, int column) const {
  const RowConflicts& marks = conflicts(row);
  QStringList lines;
  if (column == kIpColumn) {
    if (marks.sameIp) lines << QStringLiteral("Same IP address as ") + otherDevice(*marks.sameIp, true);
    if (marks.unreachable) lines << kNotReachableText;
  } else if (column == kUniverseColumn) {
    if (marks.sameUniverse)
      lines << QStringLiteral("Universes overlap with ") + otherDevice(*marks.sameUniverse, false);
    lines << fromDeviceText(universeExplanation(entry(row)));
  }
  return lines.isEmpty() ? QVariant() : QVariant(lines.join(QLatin1Char('\n')));
}

QVariant DeviceTableModel::decoration(int row, int column) const {
  const RowConflicts& marks = conflicts(row);
  QStyle* style = QApplication::style();
  if (column == kIpColumn && marks.sameIp) return style->standardIcon(QStyle::SP_MessageBoxWarning);
  if (column == kIpColumn && marks.unreachable) return style->standardIcon(QStyle::SP_MessageBoxInformation);
  if (column == kUniverseColumn && marks.sameUniverse) return style->standardIcon(QStyle::SP_MessageBoxWarning);
  return {};
}

}  // namespace tavrik
