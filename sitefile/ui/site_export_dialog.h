#pragma once
// Export's progress: reads every listed device's settings on a worker
// thread, so that the window keeps drawing, with a bar and Cancel. The
// transport is the worker's alone while the dialog runs (it is modal).
#include <atomic>
#include <optional>
#include <thread>

#include <QDialog>

#include "core/transport.h"
#include "sitefile/site_export.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace tavrik::site {

class CSiteExportDlg : public QDialog {
  Q_OBJECT

 public:
  CSiteExportDlg(std::vector<SiteDevice> listed, Transport& transport, ExportOptions options,
                 QWidget* parent = nullptr);
  ~CSiteExportDlg() override;  // waits for the worker

  // Starts the worker (the dialog shows "Reading ..." until it is done).
  void start();
  // The export, once the worker is done; nullopt while it runs.
  const std::optional<ExportResult>& result() const { return result_; }
  // Cancel: the worker stops before the next device.
  void cancel();

 signals:
  void finished();

 protected:
  void reject() override;

 private:
  void showProgress(int done, int total, const QString& device);
  void finish(ExportResult result);

  std::vector<SiteDevice> listed_;
  Transport& transport_;
  ExportOptions options_;
  std::thread worker_;
  std::atomic<bool> cancelled_{false};
  std::optional<ExportResult> result_;
  QLabel* status_;
  QProgressBar* bar_;
  QPushButton* cancel_;
};

}  // namespace tavrik::site
