#include "shell/screenshot_script.h"

#include <cstdio>
#include <memory>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPixmap>
#include <QTimer>
#include <QTreeWidget>

#include "shell/device_list.h"
#include "shell/main_frame.h"

namespace tavrik {
namespace {
constexpr int kPauseBetweenShotsMs = 300;
}

ScreenshotScript::ScreenshotScript(CMainFrame& frame, const QString& dir)
    : frame_(frame), dir_(dir) {
  auto selectThirdRow = [&frame] {
    if (auto* item = frame.deviceList()->topLevelItem(2)) frame.deviceList()->setCurrentItem(item);
  };
  shots_ = {
      {"search-dialog.png", [&frame] { frame.broadcastSearch(); }, 2600, false},
      {"main-window.png", selectThirdRow, 400, false},
      {"about.png", [&frame] { frame.showAbout(); }, 500, true},
  };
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
