/*
 * Sorts rows by asking the source model's rowLess for the clicked column, and filters them by
 * matching the trimmed filter text, ignoring case, against six texts taken from each device entry.
 */
#include "shell/device_filter_proxy.h"

#include <cstdio>

#include "core/catalogue.h"
#include "shell/device_table_model.h"
#include "widgets/eight_bit_text.h"

namespace tavrik {

DeviceFilterProxy::DeviceFilterProxy(DeviceTableModel* source, QObject* parent)
    : QSortFilterProxyModel(parent), source_(source) {
  setSourceModel(source);
}

bool DeviceFilterProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const {
  return source_->rowLess(left.row(), right.row(), left.column());
}

void DeviceFilterProxy::setFilterText(const QString& text) {
  const QString trimmed = text.trimmed();
  // An edit that only changes surrounding spaces, such as "abc " after "abc", does not refilter.
  if (trimmed == filter_) return;
  filter_ = trimmed;
  invalidateRowsFilter();
}

bool DeviceFilterProxy::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
  // Rows past the table's end are kept without being read.
  if (filter_.isEmpty() || sourceRow >= static_cast<int>(source_->tableSize())) return true;
  const SummaryInfo& info = source_->entry(sourceRow);
  char typeCode[9];
  // Eight uppercase hex digits, so 0x1A2B becomes "00001A2B" and a search for part of the hex code
  // matches.
  std::snprintf(typeCode, sizeof typeCode, "%08X", static_cast<unsigned>(info.typeCode()));
  for (const std::string& field : {std::string(typeCode), modelName(info.typeCode()), info.macText(), info.ipText(),
                                   info.name(), info.description()}) {
    if (fromDeviceText(field).contains(filter_, Qt::CaseInsensitive)) return true;
  }
  return false;
}

}  // namespace tavrik
