/*
 * Builds a DeviceTableModel over the shared table and shows it through a DeviceFilterProxy, so
 * each view index passes through tableRowOf before table_ is read. Column layout persists in
 * QSettings, and the sort returns to the table's own order at start and on rebuild. fillFrom moves
 * a found table into table_ in batches driven by a zero-interval timer, and each batch's merge
 * report goes to catchUp. Opening and querying a device start a background refresh that marks the
 * row as querying until the answer comes back. Signals report whether a row is selected, changes
 * to the shown count, and outcome lines.
 */
#include "shell/device_list.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QHeaderView>
#include <QSettings>

#include "core/device_label.h"
#include "settings/busy_text.h"
#include "shell/device_filter_proxy.h"
#include "shell/device_refresh.h"
#include "shell/device_table_model.h"
#include "shell/device_texts.h"
#include "shell/title_header.h"
#include "widgets/eight_bit_text.h"
#include "widgets/model_text.h"

namespace tavrik {

namespace {
// Column widths, order and sort shown last time, as QHeaderView saves them.
constexpr char kHeaderSetting[] = "Device List/Header";
// How often the Last seen times are redrawn.
constexpr int kAgeRedrawMs = 1000;
// Rows a fill lists per turn of the event loop: a few milliseconds each.
constexpr std::size_t kFillBatch = 4096;
}  // namespace

CConfigurationListCtrl::CConfigurationListCtrl(DeviceTable& table, Transport& transport, ExchangeWorker& worker,
                                               const FamilyRegistry& families, MessageSink messages,
                                               std::vector<Subnet> localSubnets, QWidget* parent)
    : QTreeView(parent),
      table_(table),
      transport_(transport),
      worker_(worker),
      families_(families),
      messages_(std::move(messages)) {
  // The model and the proxy exist before setModel, which creates the selection model that the
  // connections below use.
  model_ = new DeviceTableModel(table_, std::move(localSubnets), this);
  proxy_ = new DeviceFilterProxy(model_, this);
  auto* header = new TitleHeader(Qt::Horizontal, this);
  header->setSectionsMovable(true);  // as the tree view's own header
  setHeader(header);
  setModel(proxy_);
  setRootIsDecorated(false);
  setUniformRowHeights(true);
  setAllColumnsShowFocus(true);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setContextMenuPolicy(Qt::ActionsContextMenu);
  // Runs after setModel, so the header already has the model's columns to size and restore.
  setUpHeader();
  createRowActions();
  // A reset drops the selection without a selectionChanged.
  const auto tell = [this] { emit selectionPresenceChanged(selectedRow() >= 0); };
  // Each change emits the current presence even when it did not flip, so selecting a second row
  // emits true again.
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, tell);
  connect(proxy_, &QAbstractItemModel::modelReset, this, tell);
  watchShownCount();
  ageRedraw_.setInterval(kAgeRedrawMs);
  // The viewport is repainted every second instead of the model signalling, because the Last seen
  // text is worked out from the clock each time a cell is painted.
  connect(&ageRedraw_, &QTimer::timeout, viewport(), qOverload<>(&QWidget::update));
  ageRedraw_.start();
  // Connected once here; fillFrom only starts the timer and fillBatch stops it.
  connect(&fillTimer_, &QTimer::timeout, this, &CConfigurationListCtrl::fillBatch);
}

void CConfigurationListCtrl::watchShownCount() {
  const auto changed = [this] { emit shownCountChanged(); };
  connect(proxy_, &QAbstractItemModel::rowsInserted, this, changed);
  connect(proxy_, &QAbstractItemModel::rowsRemoved, this, changed);
  connect(proxy_, &QAbstractItemModel::modelReset, this, changed);
  connect(proxy_, &QAbstractItemModel::layoutChanged, this, changed);
}

QString CConfigurationListCtrl::shownCountText() const {
  // The total is the table's size, while the shown count is the proxy's row count after the
  // filter.
  return tavrik::shownCountText(static_cast<std::size_t>(proxy_->rowCount()), table_.size(),
                                !proxy_->filterText().isEmpty());
}

CConfigurationListCtrl::~CConfigurationListCtrl() = default;

void CConfigurationListCtrl::setUpHeader() {
  QHeaderView* h = header();
  // Left unset, the header measures its font's widest glyph again for each
  // section it sizes: hundreds of times while setting up.
  h->setMinimumSectionSize(h->minimumSectionSize());
  // Default widths are set before restoreState, so widths saved last time override them.
  for (std::size_t c = 0; c < kDeviceColumnCount; ++c) setColumnWidth(static_cast<int>(c), kDeviceColumns[c].width);
  setColumnWidth(kLastSeenColumn, kLastSeenLayout.width);
  h->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  h->setSectionResizeMode(QHeaderView::Interactive);
  h->setStretchLastSection(true);
  h->setSectionsClickable(true);
  h->setSortIndicatorShown(true);
  h->restoreState(QSettings().value(QString::fromLatin1(kHeaderSetting)).toByteArray());
  // A list starts in the search's order, whatever was sorted last time.
  h->setSortIndicator(-1, Qt::AscendingOrder);
  // Saved widths may be narrower than the titles in the current language.
  widenForTitles();
  // Enabled only after the indicator is cleared, because enabling sorting sorts at once by the
  // indicator's column, and -1 keeps the proxy in source order.
  setSortingEnabled(true);
  // Connected last, so the resizes made during setup are not written back; a sort click alone does
  // not save, though the next resize or move saves the whole state.
  connect(h, &QHeaderView::sectionResized, this, &CConfigurationListCtrl::saveHeader);
  connect(h, &QHeaderView::sectionMoved, this, &CConfigurationListCtrl::saveHeader);
}

void CConfigurationListCtrl::saveHeader() const {
  QSettings().setValue(QString::fromLatin1(kHeaderSetting), header()->saveState());
}

void CConfigurationListCtrl::createRowActions() {
  query_ = new QAction(this);
  connect(query_, &QAction::triggered, this, &CConfigurationListCtrl::querySelectedDevice);
  copy_ = new QAction(this);
  copy_->setShortcut(QKeySequence::Copy);
  copy_->setShortcutContext(Qt::WidgetShortcut);
  // The texts are set in one place, so a language change can set them again.
  translateRowActions();
  connect(copy_, &QAction::triggered, this, [this] {
    const QString text = selectedRowsText();
    // With nothing selected, the clipboard keeps what it held.
    if (!text.isEmpty()) QApplication::clipboard()->setText(text);
  });
}

void CConfigurationListCtrl::translateRowActions() {
  query_->setText(tr("&Query"));
  query_->setStatusTip(tr("Ask the device for its record again"));
  copy_->setText(tr("C&opy"));
  copy_->setStatusTip(tr("Copy the selected rows as tab-separated text"));
}

void CConfigurationListCtrl::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    // Actions, header titles, cell texts and column widths all follow the new language before the
    // base class handles the event.
    translateRowActions();
    model_->retranslate();
    widenForTitles();
    emit shownCountChanged();
  }
  QTreeView::changeEvent(event);
}

// A column is never narrower than its title, in whichever language it is
// said ("Uni_count" fits its 80 pixels, "Universe count" does not).
void CConfigurationListCtrl::widenForTitles() {
  QHeaderView* h = header();
  for (int c = 0; c < h->count(); ++c) {
    // Only widens: a column already wider than its title's hint keeps its width.
    if (h->sectionSize(c) < h->sectionSizeHint(c)) h->resizeSection(c, h->sectionSizeHint(c));
  }
}

void CConfigurationListCtrl::rebuild() {
  // Stopping the fill first means no queued batch can land after the reload.
  fillTimer_.stop();
  filling_.clear();
  model_->reload();
  // With sorting enabled, moving the header's indicator to -1 makes the view re-sort in source
  // order.
  sortBy(-1, Qt::AscendingOrder);
}

void CConfigurationListCtrl::fillFrom(DeviceTable found) {
  // The table is emptied before rebuild, so the model resets to zero rows and every batch's
  // catchUp sees the table grow from there.
  table_.clear();
  rebuild();
  filling_ = std::move(found);
  fillAt_ = 0;
  // The first batch goes in synchronously; the zero-interval timer then fires on each turn of the
  // event loop until every entry is listed.
  fillBatch();
  if (fillAt_ < filling_.size()) fillTimer_.start(0);
}

void CConfigurationListCtrl::fillBatch() {
  // With 10000 entries found, calls list 0 to 4095, then 4096 to 8191, then 8192 to 9999, and the
  // last call stops the timer.
  const std::size_t end = std::min(filling_.size(), fillAt_ + kFillBatch);
  // The batch shares the table's clock.
  DeviceTable batch(table_.clock());
  for (std::size_t i = fillAt_; i < end; ++i) batch.append(filling_.at(i));
  fillAt_ = end;
  // The merge report goes to catchUp, so appended rows are inserted rather than the model being
  // reset, and any sort or filter stays.
  catchUp(table_.mergeFrom(batch, 0));
  if (fillAt_ >= filling_.size()) {
    fillTimer_.stop();
    filling_.clear();
  }
}

void CConfigurationListCtrl::refreshRow(int row) { model_->rowChanged(row); }

void CConfigurationListCtrl::catchUp(const MergeReport& merged, const std::vector<std::size_t>& offline) {
  model_->catchUp(merged, offline);
  emit shownCountChanged();  // the total grows even when the filter hides the new rows
}

void CConfigurationListCtrl::sortBy(int column, Qt::SortOrder order) {
  // Column -1 (and No.) is the table's own order; the header shows no arrow then.
  header()->setSortIndicator(column, order);
}

int CConfigurationListCtrl::tableRowOf(const QModelIndex& shown) const {
  // The model's row number is the table's index, so mapping to the source gives the table entry;
  // an invalid index gives -1.
  return shown.isValid() ? proxy_->mapToSource(shown).row() : -1;
}

int CConfigurationListCtrl::selectedRow() const {
  const QModelIndexList rows = selectionModel()->selectedRows();
  if (rows.isEmpty()) return -1;
  // Takes the topmost shown row, so under a sort the result may not be the lowest table index.
  const auto first = std::min_element(rows.begin(), rows.end(),
                                      [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
  return tableRowOf(*first);
}

void CConfigurationListCtrl::selectRow(int row) {
  // row is a table index, checked against the model's rows before it is mapped.
  if (row < 0 || row >= model_->rowCount()) return;
  const QModelIndex shown = proxy_->mapFromSource(model_->index(row, 0));
  // A row hidden by the filter maps to an invalid index and is not selected.
  if (!shown.isValid()) return;
  // Replaces the whole selection with this row and also moves the current index to it.
  selectionModel()->setCurrentIndex(shown, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

int CConfigurationListCtrl::shownRowCount() const { return proxy_->rowCount(); }

QString CConfigurationListCtrl::shownCellText(int shownRow, int column) const {
  return proxy_->index(shownRow, column).data().toString();
}

std::vector<int> CConfigurationListCtrl::rowsInListOrder(bool selectedOnly) const {
  std::vector<int> rows;
  for (int shown = 0; shown < proxy_->rowCount(); ++shown) {
    const QModelIndex index = proxy_->index(shown, 0);
    // Checks whole-row selection at top level, matching the SelectRows behaviour set in the
    // constructor.
    if (!selectedOnly || selectionModel()->isRowSelected(shown, QModelIndex())) rows.push_back(tableRowOf(index));
  }
  return rows;
}

void CConfigurationListCtrl::setFilterText(const QString& text) {
  proxy_->setFilterText(text);
  // Emitted even when the proxy ignored an unchanged text.
  emit shownCountChanged();
}

QString CConfigurationListCtrl::selectedRowsText() const {
  QModelIndexList rows = selectionModel()->selectedRows();
  // Sorted by shown row, so the copied lines run top to bottom as displayed.
  std::sort(rows.begin(), rows.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
  QString text;
  for (const QModelIndex& shown : rows) {
    const int row = tableRowOf(shown);
    QStringList cells;
    // The number cell uses row + 1, the table position, so a sorted or filtered copy keeps the
    // search's numbering.
    for (const std::string& cell : deviceRowTexts(table_.at(static_cast<std::size_t>(row)), row + 1))
      cells << fromDeviceText(cell);
    text += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
  }
  return text;
}

void CConfigurationListCtrl::openSelectedDevice() {
  const int row = selectedRow();
  if (row < 0) return;
  // The table's selected index is set before the size check, so it changes even when opening is
  // refused.
  table_.setSelectedIndex(row);
  if (!mayOpenWithRows(table_.size())) {
    messages_(this, broadcastStormText());
    return;
  }
  const SummaryInfo* entry = table_.selected();
  if (entry == nullptr) return;
  // The opener is looked up by the family derived from the type code, not by the type code itself.
  const FamilyOpener* opener = families_.find(settingsFamilyOf(entry->typeCode()));
  if (opener == nullptr) {
    messages_(this, noDialogText(*entry));
    return;
  }
  // The dialog gets the top-level window as parent, along with the table and the transport, and
  // returns the outcome text reported below.
  const std::string outcome = (*opener)(window(), table_, transport_);
  refreshAfterDialog(row);
  emit report(modelText(outcome));
}

void CConfigurationListCtrl::querySelectedDevice() {
  const int row = selectedRow();
  if (row < 0) return;
  const SummaryInfo& info = table_.at(static_cast<std::size_t>(row));
  const QString device = fromDeviceText(deviceLabel(info));
  // The label is copied into the callback, so the report does not read info after the table may
  // have changed.
  const auto busy = startMarkedRefresh(info.key(), [this, device](int, bool answered) {
    emit report(answered ? tr("Query: %1 answered; its row is up to date.\n").arg(device)
                         : tr("Query: %1 did not answer; its row is unchanged.\n").arg(device));
  });
  // busy holds what the device's other job is doing; in that case nothing was sent and the row is
  // not marked.
  if (busy) emit report(tr("Query: %1\n").arg(modelText(busyText(deviceLabel(info), *busy), DataBytes::Device)));
}

// The row is asked for again in the background; a device its dialog's job
// still holds keeps the row as it is, and says so.
void CConfigurationListCtrl::refreshAfterDialog(int row) {
  selectRow(row);
  setFocus();
  const SummaryInfo& info = table_.at(static_cast<std::size_t>(row));
  // An empty callback: the row mark and the row rewrite are all this refresh does.
  const auto busy = startMarkedRefresh(info.key(), [](int, bool) {});
  if (busy) {
    emit report(tr("%1 Its row is not read again.\n").arg(modelText(busyText(deviceLabel(info), *busy), DataBytes::Device)));
  }
}

// The row says "Querying…" until the answer or the silence comes back.
std::optional<std::string> CConfigurationListCtrl::startMarkedRefresh(const DeviceKey& key,
                                                                      std::function<void(int, bool)> done) {
  const auto busy = startDeviceRefresh(table_, key, transport_, worker_, this,
                                       [this, key, done = std::move(done)](int at, bool answered) {
                                         // The mark is cleared whatever the outcome; the row is
                                         // rewritten only if the device is still in the table.
                                         model_->setQuerying(key, false);
                                         if (at >= 0) refreshRow(at);
                                         done(at, answered);
                                       });
  // Only an accepted job marks the row, so a refused refresh leaves it unmarked.
  if (!busy) model_->setQuerying(key, true);
  return busy;
}

void CConfigurationListCtrl::mouseDoubleClickEvent(QMouseEvent* event) {
  // The base handler runs first, so the click has updated the selection before openSelectedDevice
  // reads it.
  QTreeView::mouseDoubleClickEvent(event);
  openSelectedDevice();
}

}  // namespace tavrik
