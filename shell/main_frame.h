#pragma once
// The main window: menu bar, toolbar and status bar over the "Device List"
// caption strip, the device list and the information pane. It runs the
// search itself and hands the other commands to the list, the browser
// launch and the About box.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "shell/workbench.h"
#include "sitefile/ui/site_file_commands.h"
#include "shell/wren_frame.h"

class QAction;
class QActionGroup;
class QLabel;
class QLineEdit;
class QMenu;
class QToolBar;

namespace tavrik::command {
struct Texts;
}

namespace tavrik {

class BackgroundSearch;
class CaptionStrip;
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
  // rebuilds the list and reports the count in the information pane. A
  // search that cannot open its port keeps the list and says why there.
  void broadcastSearch();
  // IP Search: asks for an address (CIpSearchDlg) and searches there.
  void ipSearch();
  // Sends the search to address instead of the broadcast address and merges
  // what answers into the list (a known MAC replaces its row, the others
  // are added; the sort, the filter and the selection stay); the pane says
  // how many answered and how many are new.
  void ipSearchAt(const QString& address);
  // Clear All Devices: after a yes, empties the list and the device table.
  void clearAllDevices();
  // Config: opens the selected device (see CConfigurationListCtrl).
  void configSelectedDevice();
  // Web Config: opens the selected device's page; nothing without a selection.
  void webConfig();
  // Shows the About box modally.
  void showAbout();
  // Customer Firmware Upgrade: runs the upgrade dialog object modally.
  void firmwareUpgrade();
  // Address Devices: the selected rows, or every row shown without a selection.
  void addressDevices();

  // View > Refresh every: repeats the search in the background every
  // seconds (0: off), checks that choice in the menu and saves it.
  void setRefreshSeconds(int seconds);
  BackgroundSearch* backgroundSearch() const { return refresher_; }
  // The status bar's count of the rows shown ("12 of 240").
  QLabel* countLabel() const { return count_; }

  // The action of a command number (command.h), or nullptr.
  QAction* action(int commandId) const;

  // Add and Modify: the COM mapping list's, while it is the current list.
  void addComMapping();
  void modifyComMapping();

  CConfigurationListCtrl* deviceList() const { return list_; }
  CELView* view() const { return view_; }
  // The COM mapping list, built when first asked for (see CELView).
  comports::CComMappingListCtrl* comMappingList() const;
  CPreviewPane* previewPane() const { return pane_; }
  // The upgrade dialog object: built at its first use (start-up does not
  // wait for it), then kept as long as the window.
  CCustomerFirmwareUpgrade* firmwareDialog();
  QToolBar* toolBar() const { return toolBar_; }
  QLineEdit* filterField() const { return filter_; }
  CaptionStrip* captionStrip() const { return caption_; }

 protected:
  // The window's texts follow the language at once.
  void changeEvent(QEvent* event) override;

 private:
  // Runs apply now and again whenever the language changes: apply sets
  // texts through tr().
  void translated(std::function<void()> apply);
  // menuText and iconText: source texts, marked for translation.
  QAction* addCommand(int id, const char* menuText, const char* iconText = nullptr);
  QMenu* addMenu(const char* title);
  void setTexts(QAction* action, const command::Texts& texts);
  static QString tableFullText();
  static QString listKeptText();
  void createActions();
  void createMenus();
  void createToolBar();
  void createStatusBar();
  void createClientArea();
  QWidget* createDevicePage();
  void createRowMenu();
  bool runSearchDialog(DeviceTable& into, const std::string& target, bool* full);
  void createRefreshMenu(QMenu* view);
  void createBackgroundSearch();
  void onPortHeld(const QString& text);
  void onRoundFinished();
  void searchForImport(std::function<void(const DeviceTable&)> compare);
  void startImportRound();
  bool deviceListIsCurrent() const;
  void createComMappingActions();
  void createSiteFileActions();
  site::SiteFileContext siteFileContext();
  QAction* createAddressAction();
  void connectComMappingList();
  comports::CComMappingListCtrl* createComMappingList(QWidget* parent);
  void placeOnScreen();

  Workbench workbench_;
  std::unique_ptr<ExchangeWorker> ownWorker_;  // when the workbench names none
  std::map<int, QAction*> actions_;
  std::vector<std::function<void()>> retranslators_;
  QToolBar* toolBar_ = nullptr;
  CConfigurationListCtrl* list_ = nullptr;
  QLineEdit* filter_ = nullptr;
  CaptionStrip* caption_ = nullptr;
  CELView* view_ = nullptr;
  std::unique_ptr<comports::DriverBackend> absentDriver_;  // when the workbench names none
  CPreviewPane* pane_ = nullptr;
  CCustomerFirmwareUpgrade* firmware_ = nullptr;
  QAction* address_ = nullptr;
  BackgroundSearch* refresher_ = nullptr;
  QActionGroup* refreshChoices_ = nullptr;
  QLabel* count_ = nullptr;
  bool refreshPortHeldSaid_ = false;  // the background search says a held port once
  // Import's comparison, waiting for a round of the background search that
  // started after it was asked for (importNeedsRound_: one still runs).
  std::function<void(const DeviceTable&)> importCompare_;
  bool importNeedsRound_ = false;
};

}  // namespace tavrik
