/*
 * Shows the result of comparing a site file with the devices that answered: a summary line
 * counting missing, new and changed devices, then a table. Each changed field gets its own row,
 * repeating the device's difference, MAC and model; a device with no field changes gets one row.
 * Everything is built in the constructor and the only button closes.
 */
#include "sitefile/ui/site_compare_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/catalogue.h"
#include "widgets/eight_bit_text.h"

namespace tavrik::site {

namespace {

QString summary(const QString& fileName, const std::vector<ComparedDevice>& compared, std::size_t listed) {
  // %n takes listed, the number that answered, and the remaining %2 is filled by the file name,
  // since arg fills the lowest numbered placeholder left.
  if (compared.empty())
    return CSiteCompareDlg::tr("The %n device(s) that answered match %2.", nullptr, static_cast<int>(listed)).arg(fileName);
  // counts[0], [1] and [2] are printed as missing, new and changed, so the difference values 0, 1
  // and 2 must come in that order; two missing and one changed give 2, 0, 1.
  int counts[3] = {0, 0, 0};
  for (const ComparedDevice& d : compared) ++counts[static_cast<int>(d.difference)];
  return CSiteCompareDlg::tr("%1 against the %n device(s) that answered: %3 missing, %4 new, %5 changed.", nullptr,
                             static_cast<int>(listed))
      .arg(fileName)
      .arg(counts[0])
      .arg(counts[1])
      .arg(counts[2]);
}

}  // namespace

CSiteCompareDlg::CSiteCompareDlg(const QString& fileName, const std::vector<ComparedDevice>& compared,
                                 std::size_t listed, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(tr("Import Devie infomation"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(summary(fileName, compared, listed), this));
  table_ = new QTreeWidget(this);
  table_->setRootIsDecorated(false);
  table_->setHeaderLabels({tr("Difference"), tr("MAC"), tr("Device Type"),
                           tr("Field"), tr("In the file"), tr("Now")});
  for (const ComparedDevice& d : compared) {
    const QStringList head = {QString::fromUtf8(differenceText(d.difference)),
                              QString::fromStdString(d.record.macText()),
                              QString::fromStdString(modelName(d.record.typeCode()))};
    // A device with no changes gets a three-column row; one with two changed fields gets two full
    // rows.
    if (d.changes.empty()) new QTreeWidgetItem(table_, head);
    for (const FieldChange& c : d.changes) {
      new QTreeWidgetItem(table_, head + QStringList{QString::fromUtf8(c.field), fromDeviceText(c.file),
                                                      fromDeviceText(c.now)});
    }
  }
  table_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  layout->addWidget(table_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  resize(720, 360);
}

}  // namespace tavrik::site
