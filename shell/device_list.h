#pragma once
// The device list: a view over the device table through a sort and filter
// proxy. Its rows come in search order; a header click sorts, the filter
// narrows. It opens the selected device's configuration dialog and, when that
// closes, asks the device for its record again and rewrites its row.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QTimer>
#include <QTreeView>

#include "core/device_table.h"
#include "core/exchange_worker.h"
#include "core/local_subnets.h"
#include "core/transport.h"
#include "shell/family_registry.h"
#include "shell/messages.h"

class QAction;

namespace tavrik {

class DeviceFilterProxy;
class DeviceTableModel;

class CConfigurationListCtrl : public QTreeView {
  Q_OBJECT
 public:
  // The list shows table and opens its devices through families, with their
  // exchanges on transport. All four must outlive the list. localSubnets:
  // this computer's subnets, for the "not reachable" mark.
  CConfigurationListCtrl(DeviceTable& table, Transport& transport, ExchangeWorker& worker, const FamilyRegistry& families,
                         MessageSink messages, std::vector<Subnet> localSubnets = {}, QWidget* parent = nullptr);
  ~CConfigurationListCtrl() override;

  // Reads every row from the table again and shows them in table order (the
  // search's order): any sort is cleared, the filter stays. Stops a fill.
  void rebuild();

  // Empties the table and the list and fills them with found's entries, in
  // order, a batch per turn of the event loop, so that a search of tens of
  // thousands lists without freezing the window. The first batch goes in at
  // once (a small search is listed on return).
  void fillFrom(DeviceTable found);

  // Rewrites the row of table entry row (and every row's conflict marks).
  void refreshRow(int row);

  // Takes a merge into the table (a background search's answers) without
  // a reset: appended entries become rows, changed and offline ones are
  // rewritten; the sort, the filter and the selection stay.
  void catchUp(const MergeReport& merged, const std::vector<std::size_t>& offline = {});

  // "240 devices", or "12 of 240" while the filter hides some.
  QString shownCountText() const;

  // The table index of the first selected row, or -1.
  int selectedRow() const;
  // Makes table entry row the current, selected row (nothing if it is
  // filtered out or outside the table).
  void selectRow(int row);

  // Rows shown (after the filter), and the text of a shown row's cell, in
  // the order shown.
  int shownRowCount() const;
  QString shownCellText(int shownRow, int column) const;

  // The table indexes of the selected rows (all shown rows when
  // selectedOnly is false), in the order shown.
  std::vector<int> rowsInListOrder(bool selectedOnly) const;

  // Keeps only rows whose type, model, MAC, IP address, name or description
  // holds text; empty shows every row.
  void setFilterText(const QString& text);

  // Sorts by column (kNumberColumn restores the search's order), as a
  // header click does.
  void sortBy(int column, Qt::SortOrder order);

  // The selected rows, one line each, cells separated by tabs, in the order
  // shown; empty without a selection.
  QString selectedRowsText() const;

  // Opens the selected row's device: makes it the table's selected index,
  // refuses with a message above 300 rows, runs its family's dialog (a code
  // with no registered dialog says so) and afterwards re-reads the device's
  // record and rewrites its row. Nothing happens without a selection.
  void openSelectedDevice();

  // Query: asks the selected device for its record again and rewrites its
  // row; says the outcome through report. Nothing without a selection.
  void querySelectedDevice();

  // The list's own row commands, for the menus: Query and Copy (Ctrl+C).
  QAction* queryAction() const { return query_; }
  QAction* copyAction() const { return copy_; }

  DeviceTableModel* tableModel() const { return model_; }

 signals:
  // Emitted whenever the list gains or loses its selected row.
  void selectionPresenceChanged(bool hasSelection);
  // A line for the information pane: what a closed dialog wrote, or a query's answer.
  void report(const QString& text);
  // The rows shown or their number may have changed (see shownCountText).
  void shownCountChanged();

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  // The row actions, the titles and the count follow the language at once.
  void changeEvent(QEvent* event) override;

 private:
  void createRowActions();
  void translateRowActions();
  void setUpHeader();
  void widenForTitles();
  void saveHeader() const;
  void watchShownCount();
  void fillBatch();
  int tableRowOf(const QModelIndex& shown) const;
  void refreshAfterDialog(int row);
  // Asks the device of key for its record on the worker with its row marked
  // meanwhile; done hears the outcome (see startDeviceRefresh). What the
  // device is busy with when refused.
  std::optional<std::string> startMarkedRefresh(const DeviceKey& key, std::function<void(int row, bool answered)> done);

  DeviceTable& table_;
  Transport& transport_;
  ExchangeWorker& worker_;  // Query and the refresh after a dialog
  const FamilyRegistry& families_;
  MessageSink messages_;
  DeviceTableModel* model_ = nullptr;
  DeviceFilterProxy* proxy_ = nullptr;
  QAction* query_ = nullptr;
  QAction* copy_ = nullptr;
  // Redraws the Last seen times as they age (cells are computed when painted).
  QTimer ageRedraw_;
  // What fillFrom has still to list, from fillAt_ on.
  DeviceTable filling_;
  std::size_t fillAt_ = 0;
  QTimer fillTimer_;
};

}  // namespace tavrik
