#pragma once
// "Restore settings…": the diff between the device and a site file's
// settings (setting, device value, file value, and the blocks that
// change), written only when the user presses Write.
#include <QDialog>

#include "sitefile/site_restore.h"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace tavrik::site {

class CSiteRestoreDlg : public QDialog {
  Q_OBJECT

 public:
  // restore has been planned; plan is what plan() gave.
  CSiteRestoreDlg(SiteRestore& restore, const RestorePlan& plan, const QString& title, QWidget* parent = nullptr);

  QTreeWidget* table() const { return table_; }
  QPushButton* writeButton() const { return write_; }
  // The outcome of Write, "" until it was pressed.
  const QString& outcome() const { return outcome_; }

 private:
  void writeSettings();

  SiteRestore& restore_;
  QTreeWidget* table_;
  QLabel* status_;
  QPushButton* write_;
  QString outcome_;
};

// "network (bytes 0-10, 84-85)".
QString blockChangeText(const BlockChange& change);

}  // namespace tavrik::site
