/*
 * Runs exportSite on its own thread and hands progress and the result back to the GUI thread
 * through queued calls. The thread reads listed_, transport_ and options_ and shares cancelled_
 * with the GUI. start() must precede exec(); finish() joins the thread, stores the result and
 * closes the dialog, rejected if cancelled and accepted otherwise.
 */
#include "sitefile/ui/site_export_dialog.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/catalogue.h"

namespace tavrik::site {

CSiteExportDlg::CSiteExportDlg(std::vector<SiteDevice> listed, Transport& transport, ExportOptions options,
                               QWidget* parent)
    : QDialog(parent), listed_(std::move(listed)), transport_(transport), options_(options) {
  setWindowTitle(tr("Export Devie infomation"));
  auto* layout = new QVBoxLayout(this);
  status_ = new QLabel(tr("Reading ..."), this);
  status_->setMinimumWidth(360);
  bar_ = new QProgressBar(this);
  // One step per listed device; progress reports how many are done.
  bar_->setRange(0, static_cast<int>(listed_.size()));
  bar_->setValue(0);
  cancel_ = new QPushButton(tr("Cancel"), this);
  connect(cancel_, &QPushButton::clicked, this, &CSiteExportDlg::cancel);
  layout->addWidget(status_);
  layout->addWidget(bar_);
  layout->addWidget(cancel_, 0, Qt::AlignRight);
}

CSiteExportDlg::~CSiteExportDlg() {
  cancelled_ = true;
  if (worker_.joinable()) worker_.join();
}

void CSiteExportDlg::start() {
  // The thread captures this, so listed_, transport_ and options_ must stay untouched until it is
  // joined.
  worker_ = std::thread([this] {
    const auto progress = [this](std::size_t done, std::size_t total, const SiteDevice& next) {
      // Returning false stops the export before the next device, which is how Cancel reaches it.
      if (cancelled_) return false;
      const std::string model = modelName(next.record.typeCode());
      const QString device = QString::fromStdString(next.record.macText() + (model.empty() ? "" : " " + model));
      // Queued, so widgets are touched only on the GUI thread; the texts travel by value.
      QMetaObject::invokeMethod(
          this, [this, done, total, device] { showProgress(static_cast<int>(done), static_cast<int>(total), device); },
          Qt::QueuedConnection);
      return true;
    };
    ExportResult result = exportSite(listed_, transport_, options_, progress);
    QMetaObject::invokeMethod(this, [this, result = std::move(result)]() mutable { finish(std::move(result)); },
                              Qt::QueuedConnection);
  });
}

void CSiteExportDlg::cancel() {
  cancelled_ = true;
  cancel_->setEnabled(false);
  status_->setText(tr("Stopping after the device being read ..."));
}

void CSiteExportDlg::reject() {
  // Closing the dialog cancels; it closes once the worker has stopped.
  if (!result_) {
    cancel();
    return;
  }
  QDialog::reject();
}

void CSiteExportDlg::showProgress(int done, int total, const QString& device) {
  // Progress queued before Cancel can still arrive; it is dropped so the stopping message stays.
  if (cancelled_) return;
  bar_->setValue(done);
  // done counts finished devices, so done 2 of 12 shows "Reading 3 of 12".
  status_->setText(tr("Reading %1 of %2: %3").arg(done + 1).arg(total).arg(device));
}

void CSiteExportDlg::finish(ExportResult result) {
  // The worker's last act was to queue this call, so the join waits at most for its return.
  if (worker_.joinable()) worker_.join();
  bar_->setValue(static_cast<int>(result.document.devices.size()));
  result_ = std::move(result);
  emit finished();
  if (result_->cancelled) {
    // Calls the base reject directly, so a cancelled export still closes the dialog, and exec
    // reports Rejected.
    QDialog::reject();
  } else {
    accept();
  }
}

}  // namespace tavrik::site
