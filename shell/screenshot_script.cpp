#include "shell/screenshot_script.h"

#include <cstdio>
#include <memory>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPixmap>
#include <QTabWidget>
#include <QTimer>

#include "comports/ui/com_mapping_list_ctrl.h"
#include "shell/commands.h"
#include "shell/device_list.h"
#include "shell/device_texts.h"
#include "shell/main_frame.h"
#include "widgets/ip_address_edit.h"

namespace tavrik {
namespace {
constexpr int kPauseBetweenShotsMs = 300;
constexpr int kTabSwitchMs = 500;

// Selects the first row showing the model name, with the device list in
// front (a COM mapping shot may have left its list there); false when there
// is none.
bool selectModel(CMainFrame& frame, const QString& model) {
  frame.action(command::kViewComMapping)->setChecked(false);
  CConfigurationListCtrl* list = frame.deviceList();
  for (int row = 0; row < list->shownRowCount(); ++row) {
    if (list->shownCellText(row, kTypeColumn) != model) continue;
    list->setCurrentIndex(list->model()->index(row, 0));
    return true;
  }
  return false;
}

// Selects the first row showing the model name and opens its dialog, as Config
// does, with the dialog's tab page `tab` in front once it is up.
void openModel(CMainFrame& frame, const QString& model, int tab) {
  QTimer::singleShot(kTabSwitchMs, [tab] {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* tabs = modal != nullptr ? modal->findChild<QTabWidget*>() : nullptr) tabs->setCurrentIndex(tab);
  });
  if (selectModel(frame, model)) frame.configSelectedDevice();
}

// Restore settings… on the first row of the model, the site file chosen in
// its file dialog as a user would: what the restore preview shows.
void restoreFromFile(CMainFrame& frame, const QString& model, const QString& siteFile) {
  QTimer::singleShot(kTabSwitchMs, [siteFile] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    auto* name = dialog != nullptr ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
    if (name == nullptr) return;
    // Typed, as selectFile() would wait for the folder's listing to load.
    name->setText(siteFile);
    static_cast<QDialog*>(dialog)->accept();  // QFileDialog keeps accept() protected
  });
  if (selectModel(frame, model)) frame.action(command::kRestoreSettings)->trigger();
}

// Runs a COM mapping dialog with an address typed in, as a user would.
void openComDialog(CMainFrame& frame, void (CMainFrame::*open)()) {
  QTimer::singleShot(kTabSwitchMs, [] {
    QWidget* modal = QApplication::activeModalWidget();
    auto* address = modal != nullptr ? modal->findChild<CIpAddressEdit*>() : nullptr;
    if (address != nullptr && address->text().isEmpty()) address->setText(QStringLiteral("192.168.1.30"));
  });
  (frame.*open)();
}

// Once the dialog is up, picks entry `index` of its drop-down list `name`,
// as the user would; the dialog is closed afterwards without writing.
void chooseLater(const char* name, int index) {
  QTimer::singleShot(kTabSwitchMs + 100, [name, index] {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* list = modal != nullptr ? modal->findChild<QComboBox*>(name) : nullptr) list->setCurrentIndex(index);
  });
}

// The list sorted by address, narrowed to one model family, a row selected.
void showSortedAndFiltered(CMainFrame& frame) {
  frame.deviceList()->sortBy(kIpColumn, Qt::AscendingOrder);
  frame.filterField()->setText(QStringLiteral("pavo"));
  if (frame.deviceList()->shownRowCount() > 1)
    frame.deviceList()->setCurrentIndex(frame.deviceList()->model()->index(1, 0));
}

// The list as the search left it, then IP Search's question with an address typed.
void openIpSearch(CMainFrame& frame) {
  frame.filterField()->clear();
  frame.deviceList()->sortBy(-1, Qt::AscendingOrder);
  QTimer::singleShot(kTabSwitchMs / 2, [] {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* address = modal != nullptr ? modal->findChild<CIpAddressEdit*>() : nullptr)
      address->setText(QStringLiteral("10.20.30.40"));
  });
  frame.ipSearch();
}

}  // namespace

ScreenshotScript::ScreenshotScript(CMainFrame& frame, const QString& dir)
    : frame_(frame), dir_(dir) {
  auto selectThirdRow = [&frame] {
    CConfigurationListCtrl* list = frame.deviceList();
    if (list->shownRowCount() > 2) list->setCurrentIndex(list->model()->index(2, 0));
  };
  shots_ = {
      {"search-dialog.png", [&frame] { frame.broadcastSearch(); }, 2600, false},
      {"main-window.png", selectThirdRow, 400, false},
      {"device-list-sorted-filtered.png", [&frame] { showSortedAndFiltered(frame); }, 600, false},
      {"ip-search.png", [&frame] { openIpSearch(frame); }, 600, true},
      {"about.png", [&frame] { frame.showAbout(); }, 500, true},
      {"firmware-upgrade.png", [&frame] { frame.firmwareUpgrade(); }, 500, true},
      {"address-devices.png", [&frame] { frame.deviceList()->clearSelection(); frame.addressDevices(); }, 1500, true},
      {"node-pavo-dmx8-basic.png", [&frame] { openModel(frame, "Pavo-DMX8", 0); }, 800, true},
      {"node-pavo-dmx1.png", [&frame] { openModel(frame, "Pavo-DMX1", 1); }, 800, true},
      {"node-pavo-dmx2.png", [&frame] { openModel(frame, "Pavo-DMX2", 1); }, 800, true},
      {"node-pavo-dmx4.png", [&frame] { openModel(frame, "Pavo-DMX4", 1); }, 800, true},
      {"node-pavo-dmx8.png", [&frame] { openModel(frame, "Pavo-DMX8", 1); }, 800, true},
      {"node-pavo-dmx-em.png", [&frame] { openModel(frame, "Pavo-DMX-EM", 1); }, 800, true},
      {"node-pavo-rdm-em.png", [&frame] { openModel(frame, "Pavo-RDM-EM", 1); }, 800, true},
      {"node-pavo-rdm-2.png", [&frame] { openModel(frame, "Pavo-RDM-2", 1); }, 800, true},
      {"com-mapping.png", [&frame] { frame.action(command::kViewComMapping)->setChecked(true); }, 400, false},
      {"com-add.png", [&frame] { openComDialog(frame, &CMainFrame::addComMapping); }, 800, true},
      {"com-modify.png", [&frame] { openComDialog(frame, &CMainFrame::modifyComMapping); }, 800, true},
      {"server-sorrel-10-basic.png", [&frame] { openModel(frame, "SORREL-10", 0); }, 800, true},
      {"server-sorrel-10-wireless.png", [&frame] { openModel(frame, "SORREL-10", 1); }, 800, true},
      {"server-sorrel-10-serial.png", [&frame] { openModel(frame, "SORREL-10", 2); }, 800, true},
      {"server-sorrel-10-mode.png", [&frame] { openModel(frame, "SORREL-10", 3); }, 800, true},
      {"server-unknown-type-wireless.png", [&frame] { openModel(frame, "", 1); }, 800, true},
      {"server-unknown-type-tcp-client.png", [&frame] { chooseLater("mode.operation_mode", 2); openModel(frame, "", 3); }, 900, true},
      {"server-unknown-type-udp.png", [&frame] { chooseLater("mode.operation_mode", 3); openModel(frame, "", 3); }, 900, true},
      {"wifi-module.png", [&frame] { openModel(frame, "PAVO-WIFI-MODULE", 0); }, 800, true},
  };
  // Every tab of the other DMX families.
  const std::pair<const char*, int> otherFamilies[] = {
      {"Gannet-2", 2}, {"Gannet-4", 2}, {"Gannet-8", 3}, {"Gannet-EM", 3}, {"Gannet8-Strip", 3},
      {"LED-STRIP-LYRA", 1}, {"RILL-DMX-STRIP", 2}, {"BrisaHub", 3},
  };
  for (const auto& [model, tabs] : otherFamilies) {
    for (int tab = 0; tab < tabs; ++tab) {
      const QString file = QStringLiteral("node-%1-tab%2.png").arg(QString::fromLatin1(model).toLower()).arg(tab);
      shots_.push_back({file, [&frame, model = QString::fromLatin1(model), tab] { openModel(frame, model, tab); },
                        800, true});
    }
  }
  // The restore preview needs a site file that differs from the demo fleet;
  // scripts/screenshot makes one.
  const QString siteFile = qEnvironmentVariable("TAVRIK_SCREENSHOT_SITE_FILE");
  if (!siteFile.isEmpty())
    shots_.push_back({"restore-preview.png", [&frame, siteFile] { restoreFromFile(frame, "Pavo-DMX8", siteFile); },
                      1500, true});
  QDir().mkpath(dir_);
  QTimer::singleShot(kPauseBetweenShotsMs, this, [this] { run(0); });
}

void ScreenshotScript::run(std::size_t index) {
  if (index >= shots_.size()) {
    QApplication::quit();
    return;
  }
  // The next shot starts once this one's picture is saved and its start
  // has returned (a modal dialog may still be running when the picture is taken).
  struct Progress {
    bool grabbed = false;
    bool returned = false;
  };
  auto progress = std::make_shared<Progress>();
  auto next = [this, index, progress] {
    if (progress->grabbed && progress->returned)
      QTimer::singleShot(kPauseBetweenShotsMs, this, [this, index] { run(index + 1); });
  };
  const Shot& shot = shots_[index];
  QTimer::singleShot(shot.delayMs, this, [this, &shot, progress, next] {
    grab(shot);
    progress->grabbed = true;
    next();
  });
  shot.start();
  progress->returned = true;
  next();
}

void ScreenshotScript::grab(const Shot& shot) {
  QWidget* modal = QApplication::activeModalWidget();
  QWidget* target = modal != nullptr ? modal : &frame_;
  const QString path = QDir(dir_).filePath(shot.file);
  if (target->grab().save(path))
    std::printf("saved %s\n", qPrintable(path));
  else
    std::fprintf(stderr, "tavrik: cannot save %s\n", qPrintable(path));
  std::fflush(stdout);
  if (shot.closeModal && modal != nullptr) modal->close();
}

}  // namespace tavrik
