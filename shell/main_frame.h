#pragma once
// The main window: menu bar, toolbar and status bar over the "Device List"
// caption strip, the device list and the information pane. It runs the
// search itself and hands the other commands to the list, the browser
// launch and the About box.
#include <map>
#include <memory>

#include "shell/workbench.h"
#include "sitefile/ui/site_file_commands.h"
#include "shell/wren_frame.h"

class QAction;
class QToolBar;

namespace tavrik {

class CConfigurationListCtrl;
class CCustomerFirmwareUpgrade;
class CELView;
class CPreviewPane;
namespace comports {
class CComMappingListCtrl;
}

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

  // Add and Modify: the COM mapping list's, while it is the current list.
  void addComMapping();
  void modifyComMapping();

  CConfigurationListCtrl* deviceList() const { return list_; }
  CELView* view() const { return view_; }
  comports::CComMappingListCtrl* comMappingList() const;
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
  void createComMappingActions();
  void createSiteFileActions();
  site::SiteFileContext siteFileContext();
  void connectComMappingList();
  void placeOnScreen();

  Workbench workbench_;
  std::map<int, QAction*> actions_;
  QToolBar* toolBar_ = nullptr;
  CConfigurationListCtrl* list_ = nullptr;
  CELView* view_ = nullptr;
  std::unique_ptr<comports::DriverBackend> absentDriver_;  // when the workbench names none
  CPreviewPane* pane_ = nullptr;
  CCustomerFirmwareUpgrade* firmware_ = nullptr;
};

}  // namespace tavrik
