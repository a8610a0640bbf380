#include "shell/main_frame.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

#include "firmware/ui/customer_firmware_upgrade.h"
#include "shell/about_dialog.h"
#include "shell/app_identity.h"
#include "shell/caption_strip.h"
#include "shell/commands.h"
#include "comports/ui/com_mapping_list_ctrl.h"
#include "shell/device_list.h"
#include "shell/el_view.h"
#include "shell/icons.h"
#include "shell/preview_pane.h"
#include "shell/search_dialog.h"
#include "shell/window_geometry.h"

namespace tavrik {
namespace {

constexpr int kUpperRowIdealHeight = 450;
constexpr int kToolIconSize = 24;

void setTexts(QAction* action, const command::Texts& texts) {
  action->setStatusTip(QString::fromUtf8(texts.prompt));
  action->setToolTip(QString::fromUtf8(texts.tooltip));
}

}  // namespace

CMainFrame::CMainFrame(Workbench workbench, QWidget* parent)
    : CWrenFrame(parent), workbench_(std::move(workbench)) {
  setWindowTitle(kAppTitle);
  setWindowIcon(appIcon());
  createActions();
  createMenus();
  createToolBar();
  createStatusBar();
  createClientArea();
  placeOnScreen();
  const std::optional<std::string> key = workbench_.firmwareKey;
  firmware_ = new CCustomerFirmwareUpgrade(workbench_.sockets, workbench_.settings,
                                           [key] { return packetKeyFromSettings(key); }, workbench_.messages, this);
}

QAction* CMainFrame::addCommand(int id, const QString& menuText) {
  auto* a = new QAction(menuText, this);
  a->setData(id);
  actions_[id] = a;
  return a;
}

void CMainFrame::createActions() {
  using namespace command;
  connect(addCommand(kExit, QStringLiteral("E&xit")), &QAction::triggered, this, &QWidget::close);

  QAction* search = addCommand(kBroadcastSearch, QStringLiteral("&Broadcast Search"));
  search->setIconText(QStringLiteral("Search"));
  search->setIcon(toolIcon(ToolIcon::Search));
  setTexts(search, kSearchTexts);
  connect(search, &QAction::triggered, this, &CMainFrame::broadcastSearch);

  QAction* config = addCommand(kConfig, QStringLiteral("&Config"));
  config->setIconText(QStringLiteral("Config"));
  config->setIcon(toolIcon(ToolIcon::Config));
  config->setEnabled(false);
  setTexts(config, kConfigTexts);
  connect(config, &QAction::triggered, this, &CMainFrame::configSelectedDevice);

  QAction* web = addCommand(kWebConfig, QStringLiteral("&Web Config"));
  web->setIconText(QStringLiteral("Web Config"));
  web->setIcon(toolIcon(ToolIcon::WebConfig));
  setTexts(web, kWebConfigTexts);
  connect(web, &QAction::triggered, this, &CMainFrame::webConfig);

  QAction* firmware = addCommand(kFirmwareUpgrade, QStringLiteral("Customer Firmware &Upgrade ..."));
  connect(firmware, &QAction::triggered, this, &CMainFrame::firmwareUpgrade);

  // Buttons without an action of their own: always disabled.
  const struct {
    int id;
    const char* caption;
    ToolIcon icon;
    command::Texts texts;
  } inert[] = {
      {kIpSearch, "IP Search", ToolIcon::IpSearch, kIpSearchTexts},
      {kImport, "Import", ToolIcon::Import, kImportTexts},
      {kExport, "Export", ToolIcon::Export, kExportTexts},
      {kClearAllDevices, "Clear All Devices", ToolIcon::ClearAll, kClearAllTexts},
  };
  for (const auto& b : inert) {
    QAction* a = addCommand(b.id, QString::fromUtf8(b.caption));
    a->setIcon(toolIcon(b.icon));
    a->setEnabled(false);
    setTexts(a, b.texts);
  }

  QAction* about = addCommand(kAbout, QStringLiteral("&About ..."));
  connect(about, &QAction::triggered, this, &CMainFrame::showAbout);
  createComMappingActions();
}

void CMainFrame::createMenus() {
  using namespace command;
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  file->addAction(action(kExit));
  QMenu* configuration = menuBar()->addMenu(QStringLiteral("&Configuration"));
  configuration->addAction(action(kBroadcastSearch));
  configuration->addAction(action(kConfig));
  configuration->addAction(action(kWebConfig));
  configuration->addSeparator();
  configuration->addAction(action(kAdd));
  configuration->addAction(action(kModify));
  QMenu* tools = menuBar()->addMenu(QStringLiteral("&Tools"));
  tools->addAction(action(kFirmwareUpgrade));
  QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
  view->addAction(addCommand(kViewToolbar, QStringLiteral("&Toolbar")));
  view->addAction(addCommand(kViewStatusBar, QStringLiteral("&Status bar")));
  view->addSeparator();
  view->addAction(action(kViewComMapping));
  QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
  help->addAction(action(kAbout));
}

void CMainFrame::createToolBar() {
  using namespace command;
  toolBar_ = addToolBar(QStringLiteral("Toolbar"));
  toolBar_->setMovable(false);
  toolBar_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  toolBar_->setIconSize(QSize(kToolIconSize, kToolIconSize));
  for (int id : {kBroadcastSearch, kIpSearch, kConfig, 0, kImport, kExport, 0, kClearAllDevices, 0,
                 kWebConfig}) {
    if (id == 0)
      toolBar_->addSeparator();
    else
      toolBar_->addAction(action(id));
  }
  QAction* toggle = action(kViewToolbar);
  toggle->setCheckable(true);
  toggle->setChecked(true);
  connect(toggle, &QAction::toggled, toolBar_, &QWidget::setVisible);
}

void CMainFrame::createStatusBar() {
  for (const char* indicator : {"CAP", "NUM", "SCRL"})
    statusBar()->addPermanentWidget(new QLabel(QString::fromUtf8(indicator), this));
  QAction* toggle = action(command::kViewStatusBar);
  toggle->setCheckable(true);
  toggle->setChecked(true);
  connect(toggle, &QAction::toggled, statusBar(), &QWidget::setVisible);
}

void CMainFrame::createClientArea() {
  list_ = new CConfigurationListCtrl(workbench_.table, workbench_.transport, workbench_.families,
                                     workbench_.messages, this);
  connect(list_, &CConfigurationListCtrl::selectionPresenceChanged, action(command::kConfig),
          &QAction::setEnabled);
  connect(list_, &CConfigurationListCtrl::report, this, [this](const QString& text) { pane_->showMessage(text); });

  if (workbench_.comPorts == nullptr) {
    absentDriver_ = comports::memoryDriverBackend({}, false);
    workbench_.comPorts = absentDriver_.get();
  }
  auto* comList = new comports::CComMappingListCtrl(*workbench_.comPorts, workbench_.messages, this);
  view_ = new CELView(list_, comList, this);

  auto* upper = new QWidget(this);
  auto* upperLayout = new QVBoxLayout(upper);
  upperLayout->setContentsMargins(0, 0, 0, 0);
  upperLayout->setSpacing(0);
  upperLayout->addWidget(new CaptionStrip(QStringLiteral("Device List"), upper));
  upperLayout->addWidget(view_);

  pane_ = new CPreviewPane(this);

  auto* splitter = new QSplitter(Qt::Vertical, this);
  splitter->addWidget(upper);
  splitter->addWidget(pane_);
  splitter->setStretchFactor(0, 1);
  splitter->setStretchFactor(1, 0);
  splitter->setSizes({kUpperRowIdealHeight, pane_->minimumHeight() * 2});
  setCentralWidget(splitter);
  list_->setFocus();
  connectComMappingList();
}

// The COM mapping list: a View entry makes it current, and Add and Modify
// work on it only while it is.
void CMainFrame::createComMappingActions() {
  using namespace command;
  QAction* add = addCommand(kAdd, QStringLiteral("添加"));
  setTexts(add, kAddTexts);
  connect(add, &QAction::triggered, this, &CMainFrame::addComMapping);
  QAction* modify = addCommand(kModify, QStringLiteral("修改"));
  setTexts(modify, kModifyTexts);
  connect(modify, &QAction::triggered, this, &CMainFrame::modifyComMapping);
  QAction* toggle = addCommand(kViewComMapping, QStringLiteral("&COM Mapping List"));
  toggle->setCheckable(true);
  connect(toggle, &QAction::toggled, this, [this](bool on) {
    view_->showList(on ? CELView::kComMappingList : CELView::kDeviceList);
  });
}

void CMainFrame::connectComMappingList() {
  QAction* add = action(command::kAdd);
  QAction* modify = action(command::kModify);
  QAction* toggle = action(command::kViewComMapping);
  const auto enable = [add, modify, toggle](int list) {
    const bool comList = list == CELView::kComMappingList;
    add->setEnabled(comList);
    modify->setEnabled(comList);
    toggle->setChecked(comList);
  };
  connect(view_, &CELView::currentListChanged, this, enable);
  connect(comMappingList(), &comports::CComMappingListCtrl::report, pane_, &CPreviewPane::showMessage);
  enable(view_->currentList());
}

comports::CComMappingListCtrl* CMainFrame::comMappingList() const { return view_->comMappingList(); }

void CMainFrame::addComMapping() {
  if (view_->currentList() == CELView::kComMappingList) comMappingList()->addMapping();
}

void CMainFrame::modifyComMapping() {
  if (view_->currentList() == CELView::kComMappingList) comMappingList()->modifySelected();
}

void CMainFrame::placeOnScreen() {
  const QScreen* s = screen();
  if (s == nullptr) return;
  const QRect g = s->geometry();
  const WindowRect r = mainWindowRect(g.width(), g.height());
  // A top-level move() places the outer frame; resize() sizes the inside,
  // the nearest Qt comes to sizing the frame before it is shown.
  resize(r.width, r.height);
  move(g.x() + r.x, g.y() + r.y);
}

QAction* CMainFrame::action(int commandId) const {
  const auto it = actions_.find(commandId);
  return it == actions_.end() ? nullptr : it->second;
}

void CMainFrame::broadcastSearch() {
  {
    CSearchDlg dialog(workbench_.table, workbench_.sockets, workbench_.settings,
                      workbench_.messages, workbench_.searchSeconds, this);
    dialog.exec();
  }
  workbench_.table.sort();
  list_->rebuild();
  pane_->showMessage(QString::asprintf("%d Device(s) is Finded.\n",
                                       static_cast<int>(workbench_.table.size())));
}

void CMainFrame::configSelectedDevice() { list_->openSelectedDevice(); }

void CMainFrame::webConfig() {
  const int row = list_->selectedRow();
  if (row < 0 || static_cast<std::size_t>(row) >= workbench_.table.size()) return;
  workbench_.openUrl(webConfigUrl(workbench_.table.at(static_cast<std::size_t>(row))));
}

void CMainFrame::showAbout() {
  AboutDialog about(this);
  about.exec();
}

void CMainFrame::firmwareUpgrade() { firmware_->runModal(); }

}  // namespace tavrik
