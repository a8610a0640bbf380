#pragma once
// The main window: menu bar, toolbar and status bar over the "Device List"
// caption strip, the device list and the information pane. It runs the
// search itself and hands the other commands to the list, the browser
// launch and the About box.
#include <map>

#include "shell/workbench.h"
#include "shell/wren_frame.h"

class QAction;
class QToolBar;

namespace tavrik {

class CConfigurationListCtrl;
class CCustomerFirmwareUpgrade;
class CPreviewPane;

class CMainFrame : public CWrenFrame {
  Q_OBJECT
 public:
  // Sized 5/9 x 6/9 of its screen and centred; the list starts empty.
  explicit CMainFrame(Workbench workbench, QWidget* parent = nullptr);

  // Broadcast Search: runs the search dialog modally, then sorts the table,
  // rebuilds the list and reports the count in the information pane.
  void broadcastSearch();
  // Config: opens the selected device (see CConfigurationListCtrl).
  void configSelectedDevice();
  // Web Config: opens the selected device's page; nothing without a selection.
  void webConfig();
  // Shows the About box modally.
  void showAbout();
  // Customer Firmware Upgrade: runs the upgrade dialog object modally.
  void firmwareUpgrade();

  // The action of a command number (command.h), or nullptr.
  QAction* action(int commandId) const;

  CConfigurationListCtrl* deviceList() const { return list_; }
  CPreviewPane* previewPane() const { return pane_; }
  // The upgrade dialog object, which lives as long as the window.
  CCustomerFirmwareUpgrade* firmwareDialog() const { return firmware_; }
  QToolBar* toolBar() const { return toolBar_; }

 private:
  QAction* addCommand(int id, const QString& menuText);
  void createActions();
  void createMenus();
  void createToolBar();
  void createStatusBar();
  void createClientArea();
  void placeOnScreen();

  Workbench workbench_;
  std::map<int, QAction*> actions_;
  QToolBar* toolBar_ = nullptr;
  CConfigurationListCtrl* list_ = nullptr;
  CPreviewPane* pane_ = nullptr;
  CCustomerFirmwareUpgrade* firmware_ = nullptr;
};

}  // namespace tavrik
