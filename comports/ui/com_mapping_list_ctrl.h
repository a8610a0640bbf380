#pragma once
// The COM mapping list: every virtual COM port the serial-redirector driver
// has configured, with its device server's address and port index. Adds a
// mapping for a free COM number, changes a listed one, stores what changed
// in the driver's configuration, and (where pseudo-terminals exist) opens a
// mapping as a terminal bridged to its device server's TCP port.
#include <map>
#include <memory>
#include <optional>

#include <QTreeWidget>

#include "comports/com_mapping_table.h"
#include "comports/driver_backend.h"
#include "comports/pty_bridge.h"
#include "widgets/validation_warning.h"

namespace tavrik::comports {

class CComMappingListCtrl : public QTreeWidget {
  Q_OBJECT
 public:
  // Columns and what fills them.
  static constexpr int kComPortColumn = 0;
  static constexpr int kAddressColumn = 1;
  static constexpr int kPortIndexColumn = 2;
  static constexpr int kTerminalColumn = 3;

  // Fills itself from backend's driver and registry; backend must outlive
  // the list. warnings shows the dialogs' and the store's messages.
  CComMappingListCtrl(DriverBackend& backend, WarningSink warnings, QWidget* parent = nullptr);
  ~CComMappingListCtrl() override;

  // Rebuilds the table and the rows from the registry; selects the first row.
  void fill();

  // Add: runs the add dialog and, on OK, adds the mapping.
  void addMapping();
  // Modify: runs the modify dialog for the selected row and, on OK, changes
  // it. Nothing happens without a selected row.
  void modifySelected();

  // What the two dialogs do on OK, for the commands above and for tests.
  void applyAdd(int comNumber, const Ipv4& address, std::uint32_t portIndex);
  void applyModify(int row, const Ipv4& address, std::uint32_t portIndex);

  // Opens row's mapping as a pseudo-terminal bridged to tcpPort of its
  // device server, linked under the runtime folder; a failure is a message.
  void openBridge(int row, std::uint16_t tcpPort);
  void closeBridge(int row);
  const PtyBridge* bridge(int row) const;

  const ComMappingTable& table() const { return table_; }
  int selectedRow() const;

 signals:
  // A written mapping or an opened bridge, for the information pane.
  void report(const QString& text);

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  // The titles follow the language at once.
  void changeEvent(QEvent* event) override;

 private:
  void translateHeader();
  void fitTerminalColumn();
  int queryPort(int comNumber, PortValues* values) const;
  void showRow(int row);
  void insertRow(int row);
  void store(int comNumber);
  void askAndOpenBridge(int row);
  void showBridgeStatus(int comNumber);

  DriverBackend& backend_;
  WarningSink warnings_;
  ComMappingTable table_;
  std::map<int, std::unique_ptr<PtyBridge>> bridges_;  // by COM number
  std::uint16_t lastTcpPort_ = 0;
};

}  // namespace tavrik::comports
