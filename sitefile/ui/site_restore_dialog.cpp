/*
 * Shows a restore plan before anything is sent to the device: one table row per DiffRow with its
 * device and file values, a status line built by planText from the plan's block lists, and a Write
 * button that is enabled only when the plan changes something. Pressing Write runs
 * restore_.write() under a wait cursor. A failed write leaves the dialog open with the failure in
 * the status line. A successful write stores the names of the written blocks in outcome_ and
 * closes the dialog as accepted.
 */
#include "sitefile/ui/site_restore_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "widgets/eight_bit_text.h"
#include "widgets/wait_cursor.h"
#include "widgets/model_text.h"

namespace tavrik::site {

namespace {

// Joins each change's blockChangeText after the heading with ", ", e.g. "Blocks that change:
// network (…), ports (…)"; planText calls it only for non-empty lists.
QString changesText(const QString& heading, const std::vector<BlockChange>& changes) {
  QStringList parts;
  for (const BlockChange& c : changes) parts << blockChangeText(c);
  return heading + parts.join(QStringLiteral(", "));
}

// Each non-empty part of the plan becomes one line; a plan with changed blocks and unlisted
// settings gives two lines, and a plan with no changes starts with the "nothing to write" line.
QString planText(const RestorePlan& plan) {
  QStringList lines;
  if (!plan.changes()) lines << CSiteRestoreDlg::tr("The device holds the file's settings already; nothing to write.");
  if (!plan.blocks.empty()) lines << changesText(CSiteRestoreDlg::tr("Blocks that change: "), plan.blocks);
  if (!plan.pageSet.empty()) lines << changesText(CSiteRestoreDlg::tr("Set by the pages, not as in the file: "), plan.pageSet);
  if (!plan.notInFile.empty()) {
    QStringList names;
    for (const std::string& n : plan.notInFile) names << QString::fromStdString(n);
    lines << CSiteRestoreDlg::tr("Not in the file, left as they are: ") + names.join(QStringLiteral(", "));
  }
  return lines.join(QLatin1Char('\n'));
}

}  // namespace

// A run whose first and last bytes are equal shows as one number, so runs {(3,3),(5,7)} give "3,
// 5-7".
QString blockChangeText(const BlockChange& change) {
  QStringList runs;
  for (const auto& [first, last] : change.runs)
    runs << (first == last ? QString::number(first) : QStringLiteral("%1-%2").arg(first).arg(last));
  return CSiteRestoreDlg::tr("%1 (bytes %2)").arg(modelText(change.block), runs.join(QStringLiteral(", ")));
}

CSiteRestoreDlg::CSiteRestoreDlg(SiteRestore& restore, const RestorePlan& plan, const QString& title,
                                 QWidget* parent)
    : QDialog(parent), restore_(restore) {
  setWindowTitle(tr("Restore settings"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(title, this));
  table_ = new QTreeWidget(this);
  table_->setRootIsDecorated(false);
  table_->setHeaderLabels({tr("Setting"), tr("Device"), tr("File")});
  for (const DiffRow& r : plan.rows) {
    // Rows flagged deviceText hold raw device bytes and go through fromDeviceText; every other
    // value goes through modelText.
    const auto shown = [&r](const std::string& v) { return r.deviceText ? fromDeviceText(v) : modelText(v); };
    new QTreeWidgetItem(table_, {QString::fromStdString(r.setting), shown(r.device), shown(r.file)});
  }
  table_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  layout->addWidget(table_);
  status_ = new QLabel(planText(plan), this);
  status_->setWordWrap(true);
  layout->addWidget(status_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
  write_ = buttons->addButton(tr("Write"), QDialogButtonBox::AcceptRole);
  // With nothing to write, Cancel is the only way to close the dialog.
  write_->setEnabled(plan.changes());
  // Write is wired to writeSettings and not to accept; only rejected is connected on the button
  // box, so the dialog closes only after a write succeeds.
  connect(write_, &QPushButton::clicked, this, &CSiteRestoreDlg::writeSettings);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  resize(640, 400);
}

void CSiteRestoreDlg::writeSettings() {
  // The write blocks until it ends, so the wait cursor covers the whole call.
  const OperationReport report = withWaitCursor([this] { return restore_.write(); });
  if (report.failed()) {
    // Stay open: the user sees what failed and may try again or cancel.
    outcome_ = modelText(report.summary());
    status_->setText(tr("Writing failed: ") + outcome_);
    return;
  }
  QStringList written;
  for (const BlockOutcome& o : report.outcomes) written << modelText(blockName(o.block));
  // An empty outcome list still accepts the dialog, with "nothing written" as the outcome.
  outcome_ = written.isEmpty() ? tr("nothing written") : tr("written: ") + written.join(", ");
  accept();
}

}  // namespace tavrik::site
