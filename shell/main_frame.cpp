/*
 * Builds the main window, wires its commands to the device list, the search dialogs, the
 * background search and the site-file operations, and reports results in the information pane. The
 * constructor's order is required. The list comes first, because the background search connects to
 * it. The actions are created and stored by command id in actions_ before the menus and toolbar
 * look them up, and the menus create the toolbar and status-bar toggles that those later steps
 * use. Each visible text is set through translated(), which keeps the setter so changeEvent can
 * run it again on a language change. Import's comparison waits in importCompare_ for a background
 * round that starts after the request.
 */
#include "shell/main_frame.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QActionGroup>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

#include "firmware/ui/customer_firmware_upgrade.h"
#include "core/local_subnets.h"
#include "shell/about_dialog.h"
#include "shell/app_identity.h"
#include "shell/app_options.h"
#include "shell/background_search.h"
#include "shell/caption_strip.h"
#include "shell/commands.h"
#include "comports/ui/com_mapping_list_ctrl.h"
#include "shell/device_list.h"
#include "shell/el_view.h"
#include "shell/icons.h"
#include "shell/language.h"
#include "shell/ip_search_dialog.h"
#include "shell/preview_pane.h"
#include "shell/search_dialog.h"
#include "shell/window_geometry.h"
#include "sitefile/ui/address_command.h"
#include "sitefile/ui/site_file_commands.h"
#include "widgets/model_text.h"

namespace tavrik {
namespace {

// Starting height of the caption-and-list row in the splitter; the pane gets twice its minimum
// height below it.
constexpr int kUpperRowIdealHeight = 450;
constexpr int kToolIconSize = 24;

}  // namespace

// Said after a search whose table filled up.
QString CMainFrame::tableFullText() {
  // %1 is the table's capacity; for example, a capacity of 256 gives "The list is full at 256
  // devices…".
  return tr("The list is full at %1 devices: devices that answered after that are not listed.\n")
      .arg(SearchSession::kMaxDevices);
}

// Said after a search's port-held text: nothing was emptied.
QString CMainFrame::listKeptText() { return tr(" The list is kept as it was.\n"); }

// Running apply at once means the text exists before the window is first shown. The stored copy
// runs again on every language change for the window's lifetime, so whatever it captures must live
// as long as the window.
void CMainFrame::translated(std::function<void()> apply) {
  apply();
  retranslators_.push_back(std::move(apply));
}

// Runs the stored setters in the order they were registered, before the base class sees the event.
void CMainFrame::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    for (const auto& apply : retranslators_) apply();
  }
  CWrenFrame::changeEvent(event);
}

// These texts belong to command::kTextsContext, so they go through QCoreApplication::translate
// with that context rather than this class's tr().
void CMainFrame::setTexts(QAction* action, const command::Texts& texts) {
  translated([action, &texts] {
    action->setStatusTip(QCoreApplication::translate(command::kTextsContext, texts.prompt));
    action->setToolTip(QCoreApplication::translate(command::kTextsContext, texts.tooltip));
  });
}

CMainFrame::CMainFrame(Workbench workbench, QWidget* parent)
    : CWrenFrame(parent), workbench_(std::move(workbench)) {
  setWindowTitle(kAppTitle);
  setWindowIcon(appIcon());
  if (workbench_.worker == nullptr) {
    // ownWorker_ owns the fallback, and workbench_.worker points into it, so the list below always
    // receives a worker reference.
    ownWorker_ = std::make_unique<ExchangeWorker>();
    workbench_.worker = ownWorker_.get();
  }
  // The list is built before everything else, because the background search, the actions and the
  // status bar all connect to it.
  list_ = new CConfigurationListCtrl(workbench_.table, workbench_.transport, *workbench_.worker, workbench_.families,
                                     workbench_.messages,
                                     subnetsInUse(workbench_.localSubnets(), resolveInterfaces(workbench_.settings)),
                                     this);
  createBackgroundSearch();
  createActions();
  createMenus();
  createToolBar();
  createStatusBar();
  createClientArea();
  placeOnScreen();
}

// Stores the action under id, and a repeated id replaces the earlier map entry. menuText and
// iconText must be marked with QT_TR_NOOP in this class's context so tr() can find them.
QAction* CMainFrame::addCommand(int id, const char* menuText, const char* iconText) {
  auto* a = new QAction(this);
  a->setData(id);
  actions_[id] = a;
  translated([a, menuText, iconText] {
    a->setText(tr(menuText));
    if (iconText != nullptr) a->setIconText(tr(iconText));
  });
  return a;
}

QMenu* CMainFrame::addMenu(const char* title) {
  // Created with an empty title; the translated setter fills it in.
  QMenu* menu = menuBar()->addMenu(QString());
  translated([menu, title] { menu->setTitle(tr(title)); });
  return menu;
}

void CMainFrame::createActions() {
  using namespace command;
  connect(addCommand(kExit, QT_TR_NOOP("E&xit")), &QAction::triggered, this, &QWidget::close);

  QAction* search = addCommand(kBroadcastSearch, QT_TR_NOOP("&Broadcast Search"), QT_TR_NOOP("Search"));
  search->setIcon(toolIcon(ToolIcon::Search));
  search->setShortcut(QKeySequence::Refresh);
  setTexts(search, kSearchTexts);
  connect(search, &QAction::triggered, this, &CMainFrame::broadcastSearch);

  QAction* ipSearch = addCommand(kIpSearch, QT_TR_NOOP("&IP Search ..."), QT_TR_NOOP("IP Search"));
  ipSearch->setIcon(toolIcon(ToolIcon::IpSearch));
  setTexts(ipSearch, kIpSearchTexts);
  connect(ipSearch, &QAction::triggered, this, &CMainFrame::ipSearch);

  QAction* config = addCommand(kConfig, QT_TR_NOOP("&Config"), QT_TR_NOOP("Config"));
  config->setIcon(toolIcon(ToolIcon::Config));
  // Starts disabled; createClientArea enables it while the list has a selection.
  config->setEnabled(false);
  // Enter opens the selected device while the list has the focus.
  config->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
  // With WidgetShortcut, Return and Enter fire only when the widget holding the action has focus.
  // createRowMenu adds the action to the list, so the filter field and dialogs keep their Enter
  // key.
  config->setShortcutContext(Qt::WidgetShortcut);
  setTexts(config, kConfigTexts);
  connect(config, &QAction::triggered, this, &CMainFrame::configSelectedDevice);

  QAction* web = addCommand(kWebConfig, QT_TR_NOOP("&Web Config"), QT_TR_NOOP("Web Config"));
  web->setIcon(toolIcon(ToolIcon::WebConfig));
  setTexts(web, kWebConfigTexts);
  connect(web, &QAction::triggered, this, &CMainFrame::webConfig);

  QAction* firmware = addCommand(kFirmwareUpgrade, QT_TR_NOOP("Customer Firmware &Upgrade ..."));
  connect(firmware, &QAction::triggered, this, &CMainFrame::firmwareUpgrade);

  QAction* clear = addCommand(kClearAllDevices, QT_TR_NOOP("C&lear All Devices ..."), QT_TR_NOOP("Clear All Devices"));
  clear->setIcon(toolIcon(ToolIcon::ClearAll));
  setTexts(clear, kClearAllTexts);
  connect(clear, &QAction::triggered, this, &CMainFrame::clearAllDevices);

  QAction* filter = addCommand(kFilter, QT_TR_NOOP("&Filter the List"));
  filter->setShortcut(QKeySequence::Find);
  // Unchecking the COM mapping toggle fires toggled(false), which shows the device list before the
  // filter field takes the focus.
  connect(filter, &QAction::triggered, this, [this] {
    if (!deviceListIsCurrent()) action(command::kViewComMapping)->setChecked(false);
    filter_->setFocus();
    filter_->selectAll();
  });

  // The site-file and COM mapping actions must exist before createMenus and createToolBar look
  // them up by id.
  createSiteFileActions();
  QAction* about = addCommand(kAbout, QT_TR_NOOP("&About ..."));
  connect(about, &QAction::triggered, this, &CMainFrame::showAbout);
  createComMappingActions();
}

void CMainFrame::createMenus() {
  using namespace command;
  QMenu* file = addMenu(QT_TR_NOOP("&File"));
  file->addAction(action(kImport));
  file->addAction(action(kExport));
  file->addSeparator();
  file->addAction(action(kExit));
  QMenu* configuration = addMenu(QT_TR_NOOP("&Configuration"));
  configuration->addAction(action(kBroadcastSearch));
  configuration->addAction(action(kIpSearch));
  configuration->addAction(action(kConfig));
  configuration->addAction(action(kWebConfig));
  configuration->addAction(action(kRestoreSettings));
  // The address action is kept in address_ and not in actions_, so action() cannot find it.
  configuration->addAction(createAddressAction());
  // Checked each time the menu opens, so Address Devices is enabled only while the list shows at
  // least one row.
  connect(configuration, &QMenu::aboutToShow, this, [this] { address_->setEnabled(list_->shownRowCount() > 0); });
  configuration->addSeparator();
  configuration->addAction(list_->queryAction());
  configuration->addAction(list_->copyAction());
  configuration->addAction(action(kFilter));
  configuration->addAction(action(kClearAllDevices));
  configuration->addSeparator();
  configuration->addAction(action(kAdd));
  configuration->addAction(action(kModify));
  QMenu* tools = addMenu(QT_TR_NOOP("&Tools"));
  tools->addAction(action(kFirmwareUpgrade));
  QMenu* view = addMenu(QT_TR_NOOP("&View"));
  // The toolbar and status-bar toggles are created here; createToolBar and createStatusBar then
  // look them up, so they must run after this.
  view->addAction(addCommand(kViewToolbar, QT_TR_NOOP("&Toolbar")));
  view->addAction(addCommand(kViewStatusBar, QT_TR_NOOP("&Status bar")));
  view->addSeparator();
  createRefreshMenu(view);
  view->addSeparator();
  view->addAction(action(kViewComMapping));
  view->addSeparator();
  // The language menu has its own retranslation and is parented to the window.
  view->addMenu(createLanguageMenu(this));
  QMenu* help = addMenu(QT_TR_NOOP("&Help"));
  help->addAction(action(kAbout));
}

void CMainFrame::createToolBar() {
  using namespace command;
  toolBar_ = addToolBar(QString());
  translated([this] { toolBar_->setWindowTitle(tr("Toolbar")); });
  toolBar_->setMovable(false);
  toolBar_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  toolBar_->setIconSize(QSize(kToolIconSize, kToolIconSize));
  // Zero marks a separator, so no command id used in this list may be zero.
  for (int id : {kBroadcastSearch, kIpSearch, kConfig, 0, kImport, kExport, 0, kClearAllDevices, 0,
                 kWebConfig}) {
    if (id == 0)
      toolBar_->addSeparator();
    else
      toolBar_->addAction(action(id));
  }
  // The toggle starts checked to match the visible toolbar; toggling only hides or shows it.
  QAction* toggle = action(kViewToolbar);
  toggle->setCheckable(true);
  toggle->setChecked(true);
  connect(toggle, &QAction::toggled, toolBar_, &QWidget::setVisible);
}

void CMainFrame::createStatusBar() {
  // The text starts as the list's current count and follows shownCountChanged afterwards.
  count_ = new QLabel(list_->shownCountText(), this);
  statusBar()->addPermanentWidget(count_);
  connect(list_, &CConfigurationListCtrl::shownCountChanged, count_,
          [this] { count_->setText(list_->shownCountText()); });
  // These indicator labels keep fixed text; nothing here updates them.
  for (const char* indicator : {"CAP", "NUM", "SCRL"})
    statusBar()->addPermanentWidget(new QLabel(QString::fromUtf8(indicator), this));
  QAction* toggle = action(command::kViewStatusBar);
  toggle->setCheckable(true);
  toggle->setChecked(true);
  connect(toggle, &QAction::toggled, statusBar(), &QWidget::setVisible);
}

void CMainFrame::createClientArea() {
  // The same signal enables Config and Restore settings, so both follow whether any row is
  // selected.
  connect(list_, &CConfigurationListCtrl::selectionPresenceChanged, action(command::kConfig),
          &QAction::setEnabled);
  connect(list_, &CConfigurationListCtrl::selectionPresenceChanged, action(command::kRestoreSettings),
          &QAction::setEnabled);
  createRowMenu();

  // The COM mapping list is passed as a factory, so it is built only when first needed, after
  // pane_ exists.
  view_ = new CELView(
      list_, [this](QWidget* parent) { return createComMappingList(parent); }, this, createDevicePage());

  auto* upper = new QWidget(this);
  auto* upperLayout = new QVBoxLayout(upper);
  upperLayout->setContentsMargins(0, 0, 0, 0);
  upperLayout->setSpacing(0);
  caption_ = new CaptionStrip(QString(), upper);
  upperLayout->addWidget(caption_);
  upperLayout->addWidget(view_);

  pane_ = new CPreviewPane(this);
  connect(list_, &CConfigurationListCtrl::report, pane_, &CPreviewPane::showMessage);

  auto* splitter = new QSplitter(Qt::Vertical, this);
  splitter->addWidget(upper);
  splitter->addWidget(pane_);
  splitter->setStretchFactor(0, 1);
  splitter->setStretchFactor(1, 0);
  // For example, a pane with a minimum height of 60 starts the splitter at {450, 120}; the stretch
  // factors give any extra height to the upper row.
  splitter->setSizes({kUpperRowIdealHeight, pane_->minimumHeight() * 2});
  setCentralWidget(splitter);
  list_->setFocus();
  // Must come after view_ and caption_ are created, because its setter reads both at once.
  connectComMappingList();
}

// The filter field above the device list, and the list under it.
QWidget* CMainFrame::createDevicePage() {
  auto* page = new QWidget(this);
  filter_ = new QLineEdit(page);
  translated([this] {
    filter_->setPlaceholderText(tr("Filter: type, model, MAC, IP address, name or description (Ctrl+F)"));
  });
  filter_->setClearButtonEnabled(true);
  // Each edit in the filter field refilters the list straight away.
  connect(filter_, &QLineEdit::textChanged, list_, &CConfigurationListCtrl::setFilterText);
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  layout->addWidget(filter_);
  layout->addWidget(list_);
  return page;
}

// A row's context menu, in this order. (Its shortcuts work while the list
// has the focus.)
void CMainFrame::createRowMenu() {
  // Adding the actions to the list gives them list focus for WidgetShortcut and sets the order of
  // the row's context menu.
  list_->addAction(action(command::kConfig));
  list_->addAction(action(command::kWebConfig));
  list_->addAction(action(command::kRestoreSettings));
  list_->addAction(list_->queryAction());
  list_->addAction(list_->copyAction());
}

// The COM mapping list: a View entry makes it current, and Add and Modify
// work on it only while it is.
void CMainFrame::createComMappingActions() {
  using namespace command;
  QAction* add = addCommand(kAdd, QT_TR_NOOP("Add"));
  setTexts(add, kAddTexts);
  connect(add, &QAction::triggered, this, &CMainFrame::addComMapping);
  QAction* modify = addCommand(kModify, QT_TR_NOOP("Modify"));
  setTexts(modify, kModifyTexts);
  connect(modify, &QAction::triggered, this, &CMainFrame::modifyComMapping);
  QAction* toggle = addCommand(kViewComMapping, QT_TR_NOOP("&COM Mapping List"));
  toggle->setCheckable(true);
  // Checking the toggle shows the COM mapping list and unchecking it shows the device list; the
  // view's signal then syncs the other controls.
  connect(toggle, &QAction::toggled, this, [this](bool on) {
    view_->showList(on ? CELView::kComMappingList : CELView::kDeviceList);
  });
}

void CMainFrame::connectComMappingList() {
  QAction* add = action(command::kAdd);
  QAction* modify = action(command::kModify);
  QAction* toggle = action(command::kViewComMapping);
  // Keeps Add, Modify, the toggle and the caption in step with whichever list the view reports. It
  // also runs when the view changes list by some other path.
  const auto enable = [this, add, modify, toggle](int list) {
    const bool comList = list == CELView::kComMappingList;
    add->setEnabled(comList);
    modify->setEnabled(comList);
    toggle->setChecked(comList);
    caption_->setText(comList ? tr("COM Mapping List") : tr("Device List"));
  };
  connect(view_, &CELView::currentListChanged, this, enable);
  // Running it now sets the first caption and states; with the device list current, Add and Modify
  // start disabled and the caption reads "Device List".
  translated([this, enable] { enable(view_->currentList()); });
}

comports::CComMappingListCtrl* CMainFrame::createComMappingList(QWidget* parent) {
  // With no COM port backend in the workbench, an in-memory backend with no mappings stands in,
  // and absentDriver_ owns it.
  if (workbench_.comPorts == nullptr) {
    absentDriver_ = comports::memoryDriverBackend({}, false);
    workbench_.comPorts = absentDriver_.get();
  }
  auto* list = new comports::CComMappingListCtrl(*workbench_.comPorts, workbench_.messages, parent);
  connect(list, &comports::CComMappingListCtrl::report, pane_, &CPreviewPane::showMessage);
  return list;
}

comports::CComMappingListCtrl* CMainFrame::comMappingList() const { return view_->comMappingList(); }

void CMainFrame::addComMapping() {
  // Add and Modify do nothing while the device list is current, even when triggered by a shortcut.
  if (view_->currentList() == CELView::kComMappingList) comMappingList()->addMapping();
}

void CMainFrame::modifyComMapping() {
  if (view_->currentList() == CELView::kComMappingList) comMappingList()->modifySelected();
}

// Import, Export and "Restore settings…": the site file (sitefile/ui).
void CMainFrame::createSiteFileActions() {
  using namespace command;
  QAction* import = addCommand(kImport, QT_TR_NOOP("&Import ..."), QT_TR_NOOP("Import"));
  import->setIcon(toolIcon(ToolIcon::Import));
  setTexts(import, kImportTexts);
  // A fresh context is built on each trigger, so it always reflects the current workbench and
  // pane.
  connect(import, &QAction::triggered, this, [this] { site::importSiteFile(siteFileContext()); });
  QAction* exportFile = addCommand(kExport, QT_TR_NOOP("&Export ..."), QT_TR_NOOP("Export"));
  exportFile->setIcon(toolIcon(ToolIcon::Export));
  setTexts(exportFile, kExportTexts);
  connect(exportFile, &QAction::triggered, this, [this] { site::exportSiteFile(siteFileContext()); });
  QAction* restore = addCommand(kRestoreSettings, QT_TR_NOOP("&Restore settings…"));
  // Starts disabled; selectionPresenceChanged enables it along with Config.
  restore->setEnabled(false);
  connect(restore, &QAction::triggered, this,
          [this] { site::restoreDeviceSettings(siteFileContext(), list_->selectedRow()); });
}

// "Address Devices…": the selected rows, or every row shown without a selection.
QAction* CMainFrame::createAddressAction() {
  address_ = new QAction(this);
  translated([this] {
    address_->setText(tr("A&ddress Devices…"));
    address_->setStatusTip(tr("Address the selected devices (or all shown) by rules, previewed first"));
  });
  connect(address_, &QAction::triggered, this, &CMainFrame::addressDevices);
  return address_;
}

void CMainFrame::addressDevices() {
  // Uses the selected rows first and falls back to every shown row; selected tells the operation
  // which case applies.
  std::vector<int> rows = list_->rowsInListOrder(true);
  const bool selected = !rows.empty();
  if (!selected) rows = list_->rowsInListOrder(false);
  site::addressDevices({this, workbench_.table, workbench_.transport, *workbench_.worker,
                        [this](int row) { list_->refreshRow(row); },
                        [this](const QString& text) { pane_->showMessage(text); }},
                       rows, selected);
}

site::SiteFileContext CMainFrame::siteFileContext() {
  // Import's device search is routed through searchForImport, so it shares the background search
  // instead of opening its own port.
  return {this,
          workbench_.table,
          workbench_.transport,
          workbench_.messages,
          [this](const QString& text) { pane_->showMessage(text); },
          workbench_.ask,
          [this](std::function<void(const DeviceTable&)> compare) { searchForImport(std::move(compare)); },
          workbench_.chooseFile};
}

// The background search: its answers reach the list as they come, a held
// port is said once until a round runs again, and Import waits for a round.
void CMainFrame::createBackgroundSearch() {
  refresher_ = new BackgroundSearch(workbench_.table, workbench_.sockets, workbench_.settings,
                                    workbench_.searchSeconds, this);
  // Each merge of answers is handed to the list, so new devices show up while a round is still
  // running.
  connect(refresher_, &BackgroundSearch::merged, list_, &CConfigurationListCtrl::catchUp);
  connect(refresher_, &BackgroundSearch::portHeld, this, &CMainFrame::onPortHeld);
  connect(refresher_, &BackgroundSearch::finished, this, &CMainFrame::onRoundFinished);
  // The countdown appears only while Import is waiting on its own round, not while a stale round
  // is still finishing.
  connect(refresher_, &BackgroundSearch::progress, this, [this](int secondsLeft) {
    if (importCompare_ && !importNeedsRound_)
      statusBar()->showMessage(tr("Import: searching for devices, %1 s left…").arg(secondsLeft));
  });
}

void CMainFrame::createRefreshMenu(QMenu* view) {
  QMenu* menu = view->addMenu(QString());
  translated([menu] { menu->setTitle(tr("&Refresh every")); });
  refreshChoices_ = new QActionGroup(this);
  // Each entry carries its seconds in data(); setRefreshSeconds uses that value to check the
  // matching entry, and 0 stands for Off.
  for (const int seconds : kRefreshChoices) {
    QAction* choice = menu->addAction(QString());
    translated([choice, seconds] {
      choice->setText(seconds == 0 ? tr("&Off") : tr("%1 seconds").arg(seconds));
      choice->setStatusTip(tr("Search again in the background and mark devices that stop answering"));
    });
    choice->setCheckable(true);
    choice->setData(seconds);
    refreshChoices_->addAction(choice);
    connect(choice, &QAction::triggered, this, [this, seconds] { setRefreshSeconds(seconds); });
  }
  // Applies the saved interval at start-up and checks its entry in the menu.
  setRefreshSeconds(refreshSecondsSetting());
}

void CMainFrame::setRefreshSeconds(int seconds) {
  for (QAction* choice : refreshChoices_->actions()) choice->setChecked(choice->data().toInt() == seconds);
  // Saves only when the value differs from the current interval, so reapplying the same value
  // writes nothing.
  if (seconds != refresher_->interval()) saveRefreshSeconds(seconds);
  refresher_->setInterval(seconds);
}

void CMainFrame::onPortHeld(const QString& text) {
  // During Import a held port cancels the comparison, and the pane says so each time.
  if (importCompare_) {
    importCompare_ = nullptr;
    statusBar()->clearMessage();
    pane_->showMessage(tr("Import: %1 Nothing was compared.\n").arg(text));
    return;
  }
  // Outside Import a held port is reported only once until a round finishes and clears the flag.
  if (refreshPortHeldSaid_) return;
  refreshPortHeldSaid_ = true;
  pane_->showMessage(tr("Refresh: %1").arg(text) + listKeptText());
}

void CMainFrame::onRoundFinished() {
  // Clearing the flag lets the next held port be reported again.
  refreshPortHeldSaid_ = false;
  // The round that just ended began before Import was asked for, so a fresh round starts and the
  // comparison keeps waiting.
  if (importNeedsRound_) {
    startImportRound();
    return;
  }
  if (!importCompare_) return;
  // The comparison is moved out and cleared before it runs, so an Import started from inside it is
  // not wiped out afterwards.
  const auto compare = std::move(importCompare_);
  importCompare_ = nullptr;
  statusBar()->clearMessage();
  compare(refresher_->found());
}

// Import compares with devices that answer now: a round that began before
// Import was asked for is let finish, and one more runs for it.
void CMainFrame::searchForImport(std::function<void(const DeviceTable&)> compare) {
  importCompare_ = std::move(compare);
  statusBar()->showMessage(tr("Import: searching for devices…"));
  // A round already running is allowed to finish; onRoundFinished then starts the round Import
  // waits for.
  importNeedsRound_ = refresher_->running();
  if (!importNeedsRound_) startImportRound();
}

void CMainFrame::startImportRound() {
  importNeedsRound_ = false;
  refresher_->startRound();
}

void CMainFrame::placeOnScreen() {
  const QScreen* s = screen();
  // Without a screen the window keeps its default size and position.
  if (s == nullptr) return;
  const QRect g = s->geometry();
  const WindowRect r = mainWindowRect(g.width(), g.height());
  // A top-level move() places the outer frame; resize() sizes the inside,
  // the nearest Qt comes to sizing the frame before it is shown.
  resize(r.width, r.height);
  // The offset is added to the screen origin, so the window lands on its own screen in a layout
  // with several screens.
  move(g.x() + r.x, g.y() + r.y);
}

// Returns nullptr for an id that was never added, without inserting an entry.
QAction* CMainFrame::action(int commandId) const {
  const auto it = actions_.find(commandId);
  return it == actions_.end() ? nullptr : it->second;
}

// Runs the search dialog into table (emptied first), then sorts it; the
// background search gives it the search port meanwhile. *full: the table
// filled up and devices were turned away. False, with the reason in the
// pane, when no search socket could be opened.
bool CMainFrame::runSearchDialog(DeviceTable& into, const std::string& target, bool* full) {
  // The background search is paused so the dialog can use the search port alone while it runs.
  refresher_->pause();
  bool searched = false;
  {
    CSearchDlg dialog(into, workbench_.sockets, workbench_.settings, workbench_.messages, workbench_.searchSeconds,
                      this, target);
    dialog.exec();
    searched = dialog.searched();
    *full = dialog.tableFull();
    if (!searched)
      pane_->showMessage(modelText(searchPortHeldText(workbench_.settings.searchPort, dialog.socketFailures())) +
                         listKeptText());
  }
  refresher_->resume();
  // A pending Import needs a new round, because the dialog's pause ended the one it was waiting
  // for.
  if (importCompare_) startImportRound();  // the dialog ended the round Import waited for
  into.sort();
  return searched;
}

void CMainFrame::broadcastSearch() {
  // The result table uses the same clock as the workbench table.
  DeviceTable found(workbench_.table.clock());
  bool full = false;
  if (!runSearchDialog(found, {}, &full)) return;
  const auto count = static_cast<int>(found.size());
  // fillFrom replaces the whole list with the new result.
  list_->fillFrom(std::move(found));
  // %n picks the plural form from count; the full-table note is appended only when devices were
  // turned away.
  pane_->showMessage(tr("%n Device(s) is Finded.\n", nullptr, count) + (full ? tableFullText() : QString()));
}

void CMainFrame::ipSearch() {
  CIpSearchDlg dialog(this);
  if (dialog.exec() == QDialog::Accepted) ipSearchAt(dialog.address());
}

void CMainFrame::ipSearchAt(const QString& address) {
  DeviceTable found(workbench_.table.clock());
  bool full = false;
  if (!runSearchDialog(found, address.toStdString(), &full)) return;
  const MergeReport merged = workbench_.table.mergeFrom(found, 0);
  // Only the newly appended count is reported; devices that replaced existing rows are not counted
  // as new.
  const std::size_t added = merged.appended;
  list_->catchUp(merged);  // the sort, the filter and the selection stay
  // tr() fills %n with the number of answers, the first arg fills %1 with the address, and the
  // second fills %3 with the new count. For example, 4 answers with 1 new reads "…4 device(s)
  // answered, 1 of them new in the list."
  pane_->showMessage(tr("IP Search at %1: %n device(s) answered, %3 of them new in the list.\n", nullptr,
                        static_cast<int>(found.size()))
                         .arg(address)
                         .arg(added) +
                     (full ? tableFullText() : QString()));
}

void CMainFrame::clearAllDevices() {
  // An empty table reports in the pane and asks nothing.
  if (workbench_.table.empty()) {
    pane_->showMessage(tr("The device list is empty already.\n"));
    return;
  }
  const QString question =
      tr("Remove all %1 devices from the list? A search finds them again.").arg(workbench_.table.size());
  // A "no" leaves the table and the list untouched.
  if (!workbench_.ask(this, question)) return;
  workbench_.table.clear();
  // The table is cleared first, and the list is then rebuilt from the empty table.
  list_->rebuild();
  pane_->showMessage(tr("The device list is cleared.\n"));
}

bool CMainFrame::deviceListIsCurrent() const { return view_->currentList() == CELView::kDeviceList; }

// Config and Web Config act on the device list only while it is shown.
void CMainFrame::configSelectedDevice() {
  if (deviceListIsCurrent()) list_->openSelectedDevice();
}

void CMainFrame::webConfig() {
  if (!deviceListIsCurrent()) return;
  const int row = list_->selectedRow();
  // Returns quietly when there is no selection (a negative row) or the row is beyond the table.
  if (row < 0 || static_cast<std::size_t>(row) >= workbench_.table.size()) return;
  workbench_.openUrl(webConfigUrl(workbench_.table.at(static_cast<std::size_t>(row))));
}

void CMainFrame::showAbout() {
  AboutDialog about(this);
  about.exec();
}

void CMainFrame::firmwareUpgrade() { firmwareDialog()->runModal(); }

CCustomerFirmwareUpgrade* CMainFrame::firmwareDialog() {
  // The key is copied into the lambda, so reading it later does not depend on workbench_.
  if (firmware_ == nullptr) {
    const std::optional<std::string> key = workbench_.firmwareKey;
    firmware_ = new CCustomerFirmwareUpgrade(workbench_.sockets, workbench_.settings,
                                             [key] { return packetKeyFromSettings(key); }, workbench_.messages, this);
  }
  return firmware_;
}

}  // namespace tavrik
