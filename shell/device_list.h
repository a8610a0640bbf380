#pragma once
// The device list: one row per DeviceTable entry, row i for entry i. It
// opens the selected device's configuration dialog and, when that closes,
// asks the device for its record again and rewrites its row.
#include <QTreeWidget>

#include "core/device_table.h"
#include "core/transport.h"
#include "shell/family_registry.h"
#include "shell/messages.h"

namespace tavrik {

class CConfigurationListCtrl : public QTreeWidget {
  Q_OBJECT
 public:
  // The list shows table and opens its devices through families, with their
  // exchanges on transport. All four must outlive the list.
  CConfigurationListCtrl(DeviceTable& table, Transport& transport, const FamilyRegistry& families,
                         MessageSink messages, QWidget* parent = nullptr);

  // Deletes every row and adds one per table entry, in table order.
  void rebuild();

  // Rewrites the cells of columns 1 to 6 of row from its table entry.
  void refreshRow(int row);

  // The first selected row, or -1.
  int selectedRow() const;

  // Opens the selected row's device: makes it the table's selected index,
  // refuses with a message above 300 rows, runs its family's dialog (a code
  // with no registered dialog opens nothing) and afterwards re-reads the
  // device's record and rewrites its row. Nothing happens without a selection.
  void openSelectedDevice();

 signals:
  // Emitted whenever the list gains or loses its selected row.
  void selectionPresenceChanged(bool hasSelection);
  // What a closed dialog wrote, for the information pane.
  void report(const QString& text);

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void setCells(QTreeWidgetItem* item, int row, std::size_t first, std::size_t last);
  void refreshAfterDialog(int row);

  DeviceTable& table_;
  Transport& transport_;
  const FamilyRegistry& families_;
  MessageSink messages_;
};

}  // namespace tavrik
