/*
 * Shows the driver's COM mappings as rows of a single-selection list and keeps them in step with a
 * ComMappingTable, which holds each row's COM number and texts. fill rebuilds both from the
 * registry. Every add or modify goes to the table first, then inserts or redraws the matching
 * item, then stores the entry through the backend's writer. Double-clicks and the context menu
 * start the add, modify and terminal commands. Open terminals live in bridges_, keyed by COM
 * number rather than row, and their status reaches the list by a queued call, so the terminal
 * column is written only on the list's own thread.
 */
#include "comports/ui/com_mapping_list_ctrl.h"

#include <algorithm>

#include <QContextMenuEvent>
#include <QEvent>
#include <QHeaderView>
#include <QInputDialog>
#include <QMenu>
#include <QMouseEvent>

#include "comports/mapping_store.h"
#include "comports/port_query.h"
#include "comports/ui/dlg_new_com.h"
#include "comports/ui/setting_dlg.h"
#include "core/bytes.h"
#include "widgets/model_text.h"

namespace tavrik::comports {

namespace {

// One header column: its untranslated title and its starting width, which is also the least width
// the terminal column keeps.
struct Column {
  const char* title;
  int width;
};
// The titles are source texts, translated where shown.
constexpr Column kColumns[] = {
    {QT_TRANSLATE_NOOP("tavrik::comports::CComMappingListCtrl", "COM Port"), 150},
    {QT_TRANSLATE_NOOP("tavrik::comports::CComMappingListCtrl", "IP Address"), 300},
    {QT_TRANSLATE_NOOP("tavrik::comports::CComMappingListCtrl", "Port Index"), 290},
    {QT_TRANSLATE_NOOP("tavrik::comports::CComMappingListCtrl", "Terminal"), 360}};

// A first guess for a device server's TCP server port; the user confirms it.
constexpr int kSuggestedTcpPort = 4001;

}  // namespace

// The header and widths are set before fill so the first rows arrive under their final columns;
// kColumns' order matches the k...Column indexes.
CComMappingListCtrl::CComMappingListCtrl(DriverBackend& backend, WarningSink warnings, QWidget* parent)
    : QTreeWidget(parent), backend_(backend), warnings_(std::move(warnings)) {
  setRootIsDecorated(false);
  setUniformRowHeights(true);
  setAllColumnsShowFocus(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  translateHeader();
  for (int c = 0; c < static_cast<int>(std::size(kColumns)); ++c) setColumnWidth(c, kColumns[c].width);
  header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  header()->setStretchLastSection(false);
  fill();
}

// tr on each stored source text gives the title in the current language; this runs again on each
// language change.
void CComMappingListCtrl::translateHeader() {
  QStringList titles;
  for (const Column& c : kColumns) titles << tr(c.title);
  setHeaderLabels(titles);
}

// The terminal's path and state are long, and its title longer in some
// languages: the column grows to show both whole.
void CComMappingListCtrl::fitTerminalColumn() {
  // Sizes the column to its widest text first, then raises it back to the kColumns width, so a
  // short or empty column never drops below 360.
  resizeColumnToContents(kTerminalColumn);
  if (columnWidth(kTerminalColumn) < kColumns[kTerminalColumn].width)
    setColumnWidth(kTerminalColumn, kColumns[kTerminalColumn].width);
}

void CComMappingListCtrl::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    translateHeader();
    // Each open bridge's row text is rebuilt, since it was composed before the change; rows
    // without a bridge hold no terminal text.
    for (const auto& open : bridges_) showBridgeStatus(open.first);
    fitTerminalColumn();
  }
  QTreeWidget::changeEvent(event);
}

// The bridges stop (and their threads end) before the rows they report to go.
CComMappingListCtrl::~CComMappingListCtrl() { bridges_.clear(); }

// Reads one COM number's port values through the backend's services and registry; fill and the add
// dialog's free-port list both use it as their query.
int CComMappingListCtrl::queryPort(int comNumber, PortValues* values) const {
  return QueryComPort(backend_.services(), backend_.registry(), comNumber, values);
}

// clear drops the old items, then one item is inserted per table row in table order, so item index
// and table row stay equal; with no rows nothing is selected.
void CComMappingListCtrl::fill() {
  clear();
  table_.fill([this](int n, PortValues* values) { return queryPort(n, values); });
  for (std::size_t row = 0; row < table_.rows().size(); ++row) insertRow(static_cast<int>(row));
  if (auto* first = topLevelItem(0)) setCurrentItem(first);
}

void CComMappingListCtrl::insertRow(int row) {
  insertTopLevelItem(row, new QTreeWidgetItem);
  showRow(row);
}

// Writes only the first three columns, leaving the terminal column to showBridgeStatus; a row with
// no item is ignored.
void CComMappingListCtrl::showRow(int row) {
  QTreeWidgetItem* item = topLevelItem(row);
  if (item == nullptr) return;
  const MappingRowTexts texts = table_.rowTexts(row);
  item->setText(kComPortColumn, QString::fromStdString(texts.comPort));
  item->setText(kAddressColumn, QString::fromStdString(texts.address));
  item->setText(kPortIndexColumn, QString::fromStdString(texts.portIndex));
}

// -1 when nothing is selected; single selection means at most one item comes back.
int CComMappingListCtrl::selectedRow() const {
  const auto items = selectedItems();
  return items.isEmpty() ? -1 : indexOfTopLevelItem(items.front());
}

// The dialog offers only the COM numbers the query reports free; a cancel changes nothing.
void CComMappingListCtrl::addMapping() {
  CDlgNewCom dialog(freeComPorts([this](int n, PortValues* values) { return queryPort(n, values); }), warnings_,
                    window());
  if (dialog.exec() == QDialog::Accepted) applyAdd(dialog.comNumber(), dialog.address(), dialog.portIndex());
}

void CComMappingListCtrl::modifySelected() {
  const int row = selectedRow();
  if (row < 0) return;
  // The dialog starts from the table's stored fields for the row, when it has them.
  CSettingDlg dialog(table_.rows()[static_cast<std::size_t>(row)], table_.modifyStart(row), warnings_, window());
  if (dialog.exec() == QDialog::Accepted) applyModify(row, dialog.address(), dialog.portIndex());
}

void CComMappingListCtrl::applyAdd(int comNumber, const Ipv4& address, std::uint32_t portIndex) {
  // An out-of-range COM number changes nothing, e.g. the 0 the add dialog returns when it offers
  // no port.
  if (comNumber < kFirstComNumber || comNumber > kLastComNumber) return;
  const std::size_t rowsBefore = table_.rows().size();
  const int row = table_.addMapping(comNumber, address, portIndex);
  // The table either grows by a row or hands back an existing one; the count before and after
  // tells which, so a new item is inserted only when it grew.
  if (table_.rows().size() > rowsBefore)
    insertRow(row);
  else
    showRow(row);
  store(comNumber);
}

void CComMappingListCtrl::applyModify(int row, const Ipv4& address, std::uint32_t portIndex) {
  // A change the table refuses stores nothing; otherwise the row is redrawn and its COM number
  // stored.
  if (!table_.modifyMapping(row, address, portIndex)) return;
  showRow(row);
  store(table_.rows()[static_cast<std::size_t>(row)]);
}

// A refusal leaves the entry marked changed, and is said once.
void CComMappingListCtrl::store(int comNumber) {
  // A stored outcome goes to the report signal, any other to the warning sink, each with the same
  // message.
  const StoreOutcome outcome = storeMapping(backend_.writer(), table_.entry(comNumber));
  if (outcome.stored)
    emit report(modelText(outcome.message));
  else
    warnings_(this, modelText(outcome.message));
}

void CComMappingListCtrl::mouseDoubleClickEvent(QMouseEvent* event) {
  // The base handler runs first so the clicked row is already selected when modifySelected reads
  // it; a double-click on empty space opens the add dialog.
  QTreeWidget::mouseDoubleClickEvent(event);
  if (itemAt(event->position().toPoint()) != nullptr)
    modifySelected();
  else
    addMapping();
}

void CComMappingListCtrl::contextMenuEvent(QContextMenuEvent* event) {
  QTreeWidgetItem* item = itemAt(event->pos());
  // A right-click on empty space shows no menu; otherwise the menu offers opening or closing,
  // depending on whether the row has a bridge.
  if (item == nullptr) return;
  const int row = indexOfTopLevelItem(item);
  QMenu menu(this);
  if (bridge(row) == nullptr)
    menu.addAction(tr("Open as Terminal..."), this, [this, row] { askAndOpenBridge(row); });
  else
    menu.addAction(tr("Close Terminal"), this, [this, row] { closeBridge(row); });
  menu.exec(event->globalPos());
}

void CComMappingListCtrl::askAndOpenBridge(int row) {
  const int com = table_.rows().at(static_cast<std::size_t>(row));
  bool ok = false;
  // The suggested port is the one the last bridge opened with, else 4001; the dialog limits input
  // to 1 to 65535, so the 16-bit cast keeps the value. Cancel opens nothing.
  const int port = QInputDialog::getInt(
      this, tr("Terminal"), tr("TCP port of the device server of COM%1 (TCP server mode):").arg(com),
      lastTcpPort_ != 0 ? lastTcpPort_ : kSuggestedTcpPort, 1, 65535, 1, &ok);
  if (ok) openBridge(row, static_cast<std::uint16_t>(port));
}

void CComMappingListCtrl::openBridge(int row, std::uint16_t tcpPort) {
  if (row < 0 || static_cast<std::size_t>(row) >= table_.rows().size()) return;
  const int com = table_.rows()[static_cast<std::size_t>(row)];
  // A bridge already open for this COM number is closed first, so each COM number has at most one.
  closeBridge(row);
  BridgeSettings settings;
  // The address is the table entry's four bytes as dotted text.
  settings.address = ipv4Text(addressBytes(table_.entry(com).address), 0);
  settings.port = tcpPort;
  settings.linkPath = defaultLinkPath(com);
  auto bridge = std::make_unique<PtyBridge>();
  std::string error;
  // Status comes on the bridge's thread; the row is rewritten on this one.
  const auto listener = [this, com](const BridgeStatus&) {
    QMetaObject::invokeMethod(this, [this, com] { showBridgeStatus(com); }, Qt::QueuedConnection);
  };
  // On failure the new bridge is dropped, nothing is recorded and lastTcpPort_ keeps its earlier
  // value.
  if (!bridge->start(settings, &error, listener)) {
    warnings_(this, tr("COM%1 cannot be opened as a terminal: %2")
                        .arg(com)
                        .arg(QString::fromStdString(error)));
    return;
  }
  lastTcpPort_ = tcpPort;
  // With no link path the report names the terminal's own path instead.
  const std::string path = settings.linkPath.empty() ? bridge->terminalPath() : settings.linkPath;
  bridges_[com] = std::move(bridge);
  showBridgeStatus(com);
  emit report(tr("COM%1 is open as %2, bridged to %3:%4.\n")
                  .arg(com)
                  .arg(QString::fromStdString(path))
                  .arg(QString::fromStdString(settings.address))
                  .arg(tcpPort));
}

void CComMappingListCtrl::closeBridge(int row) {
  if (row < 0 || static_cast<std::size_t>(row) >= table_.rows().size()) return;
  const int com = table_.rows()[static_cast<std::size_t>(row)];
  // Erasing the map entry destroys the bridge; the row text is cleared only when a bridge was
  // there.
  if (bridges_.erase(com) > 0) showBridgeStatus(com);
}

// Looks up by the row's COM number; null for an out-of-range row or one without a bridge.
const PtyBridge* CComMappingListCtrl::bridge(int row) const {
  if (row < 0 || static_cast<std::size_t>(row) >= table_.rows().size()) return nullptr;
  const auto it = bridges_.find(table_.rows()[static_cast<std::size_t>(row)]);
  return it == bridges_.end() ? nullptr : it->second.get();
}

// Finds the item by COM number, not by row, because a queued call may run after the rows changed;
// a COM number no longer listed does nothing.
void CComMappingListCtrl::showBridgeStatus(int comNumber) {
  const auto& rows = table_.rows();
  const auto at = std::find(rows.begin(), rows.end(), comNumber);
  QTreeWidgetItem* item = at == rows.end() ? nullptr : topLevelItem(static_cast<int>(at - rows.begin()));
  if (item == nullptr) return;
  const auto it = bridges_.find(comNumber);
  if (it == bridges_.end()) {
    item->setText(kTerminalColumn, QString());
    fitTerminalColumn();
    return;
  }
  const PtyBridge& b = *it->second;
  // With a link the text reads "link -> terminal", else the terminal path alone, then its status
  // in brackets after two spaces.
  const std::string path = b.linkPath().empty() ? b.terminalPath() : b.linkPath() + " -> " + b.terminalPath();
  item->setText(kTerminalColumn, QStringLiteral("%1  (%2)").arg(QString::fromStdString(path), modelText(bridgeStatusText(b.status()))));
  fitTerminalColumn();
}

}  // namespace tavrik::comports
