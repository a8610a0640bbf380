#pragma once
// Import's comparison view: the devices missing, new and changed against a
// site file, one row per changed field. listed: how many devices answered
// the search compared with.
#include <QDialog>

#include "sitefile/site_compare.h"

class QTreeWidget;

namespace tavrik::site {

class CSiteCompareDlg : public QDialog {
  Q_OBJECT

 public:
  CSiteCompareDlg(const QString& fileName, const std::vector<ComparedDevice>& compared, std::size_t listed,
                  QWidget* parent = nullptr);

  QTreeWidget* table() const { return table_; }

 private:
  QTreeWidget* table_;
};

}  // namespace tavrik::site
