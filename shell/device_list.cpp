#include "shell/device_list.h"

#include <QHeaderView>

#include "core/catalogue.h"
#include "shell/device_refresh.h"
#include "shell/device_texts.h"
#include "widgets/eight_bit_text.h"
#include "widgets/wait_cursor.h"

namespace tavrik {

CConfigurationListCtrl::CConfigurationListCtrl(DeviceTable& table, Transport& transport,
                                               const FamilyRegistry& families, MessageSink messages,
                                               QWidget* parent)
    : QTreeWidget(parent),
      table_(table),
      transport_(transport),
      families_(families),
      messages_(std::move(messages)) {
  setRootIsDecorated(false);
  setUniformRowHeights(true);
  setAllColumnsShowFocus(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setColumnCount(static_cast<int>(kDeviceColumnCount));
  QStringList titles;
  for (std::size_t c = 0; c < kDeviceColumnCount; ++c) {
    titles << QString::fromUtf8(kDeviceColumns[c].title);
    setColumnWidth(static_cast<int>(c), kDeviceColumns[c].width);
  }
  setHeaderLabels(titles);
  header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  header()->setStretchLastSection(false);
  connect(this, &QTreeWidget::itemSelectionChanged, this,
          [this] { emit selectionPresenceChanged(selectedRow() >= 0); });
}

void CConfigurationListCtrl::rebuild() {
  clear();
  for (std::size_t i = 0; i < table_.size(); ++i) {
    auto* item = new QTreeWidgetItem(this);
    setCells(item, static_cast<int>(i), 0, kDeviceColumnCount - 1);
  }
}

void CConfigurationListCtrl::refreshRow(int row) {
  if (auto* item = topLevelItem(row)) setCells(item, row, kFirstRefreshedColumn, kLastRefreshedColumn);
}

void CConfigurationListCtrl::setCells(QTreeWidgetItem* item, int row, std::size_t first,
                                      std::size_t last) {
  if (row < 0 || static_cast<std::size_t>(row) >= table_.size()) return;
  const auto texts = deviceRowTexts(table_.at(static_cast<std::size_t>(row)), row + 1);
  for (std::size_t c = first; c <= last; ++c)
    item->setText(static_cast<int>(c), fromDeviceText(texts[c]));
}

int CConfigurationListCtrl::selectedRow() const {
  const auto items = selectedItems();
  return items.isEmpty() ? -1 : indexOfTopLevelItem(items.front());
}

void CConfigurationListCtrl::openSelectedDevice() {
  const int row = selectedRow();
  if (row < 0) return;
  table_.setSelectedIndex(row);
  if (!mayOpenWithRows(static_cast<std::size_t>(topLevelItemCount()))) {
    messages_(this, kBroadcastStormText);
    return;
  }
  const SummaryInfo* entry = table_.selected();
  if (entry == nullptr) return;
  const FamilyOpener* opener = families_.find(familyFor(entry->typeCode()));
  if (opener == nullptr) return;
  const std::string outcome = (*opener)(window(), table_, transport_);
  refreshAfterDialog(row);
  emit report(QString::fromStdString(outcome));
}

void CConfigurationListCtrl::refreshAfterDialog(int row) {
  {
    WaitCursor wait;
    refreshDeviceRecord(table_, static_cast<std::size_t>(row), transport_);
  }
  refreshRow(row);
  if (auto* item = topLevelItem(row)) {
    setCurrentItem(item);
    item->setSelected(true);
  }
  setFocus();
}

void CConfigurationListCtrl::mouseDoubleClickEvent(QMouseEvent* event) {
  QTreeWidget::mouseDoubleClickEvent(event);
  openSelectedDevice();
}

}  // namespace tavrik
