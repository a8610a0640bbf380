/*
 * Carries out Export, Import and Restore over a SiteFileContext that supplies the parent widget,
 * device table, transport and callbacks for messages, questions, reports, file choice and fresh
 * searches. Export asks what to include, asks for a path, reads the devices in a progress dialog
 * and writes what was read. Import reads a file, runs a fresh search and shows the comparison.
 * Restore takes a table row, a file and an entry in it, plans with a wait cursor, then opens the
 * restore dialog.
 */
#include "sitefile/ui/site_file_commands.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

#include "core/catalogue.h"
#include "sitefile/site_json.h"
#include "sitefile/ui/site_compare_dialog.h"
#include "sitefile/ui/site_export_dialog.h"
#include "sitefile/ui/site_restore_dialog.h"
#include "widgets/model_text.h"
#include "widgets/wait_cursor.h"

namespace tavrik::site {

// The commands' own texts: they have no dialog class to be translated in.
struct SiteFileTexts {
  // Gives the struct a tr() whose translation context is this class name.
  Q_DECLARE_TR_FUNCTIONS(tavrik::site::SiteFileTexts)
};

namespace {

// Translated when asked for, in the language chosen by then.
QString fileFilter() { return SiteFileTexts::tr("Site files (*.json);;All files (*)"); }

std::vector<SiteDevice> listedDevices(const DeviceTable& table) {
  // Taken once, so every listed device carries the same time.
  const std::string now = utcNow();
  std::vector<SiteDevice> listed;
  for (const SummaryInfo& record : table.entries()) listed.push_back({record, now, "", std::nullopt});
  return listed;
}

// What to export: nullopt when the user cancelled.
std::optional<ExportOptions> askExportOptions(QWidget* parent) {
  QMessageBox box(QMessageBox::Question, SiteFileTexts::tr("Export Devie infomation"),
                  SiteFileTexts::tr("Read every device's settings too? Each device is read as its dialog reads it."),
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
  auto* secrets = new QCheckBox(SiteFileTexts::tr("Include Wi-Fi keys and passphrases"), &box);
  box.setCheckBox(secrets);
  const int answer = box.exec();
  // Only Cancel gives nullopt; No exports the list without settings.
  if (answer == QMessageBox::Cancel) return std::nullopt;
  // Secrets go in only when settings are read: No with the box checked gives {false, false}.
  return ExportOptions{answer == QMessageBox::Yes, answer == QMessageBox::Yes && secrets->isChecked()};
}

QString exportSummary(const ExportResult& result, const QString& path) {
  // Each device whose settings read ended in an error adds a line "<MAC>: <error>" after the
  // count.
  QString text = SiteFileTexts::tr("%1 device(s) exported to %2").arg(result.document.devices.size()).arg(path);
  for (const SiteDevice& d : result.document.devices) {
    if (d.settings && !d.settings->error.empty())
      text += QStringLiteral("\n%1: %2").arg(QString::fromStdString(d.record.macText()),
                                             QString::fromStdString(d.settings->error));
  }
  return text + QLatin1Char('\n');
}

// The chosen file, checked; its path goes to *path.
std::optional<SiteDocument> openSiteFile(const SiteFileContext& c, const QString& caption, QString* path) {
  *path = c.chooseFile(c.parent, caption, fileFilter());
  // An empty path means the chooser was dismissed; nothing is read and no message is shown.
  if (path->isEmpty()) return std::nullopt;
  ParsedSite parsed = readSiteFile(path->toStdString());
  if (!parsed.ok) {
    c.message(c.parent, QString::fromStdString(parsed.error) + SiteFileTexts::tr("\nNothing was done."));
    return std::nullopt;
  }
  return std::move(parsed.document);
}

// The file's entry for the device: its own, or (a clone) one of the same
// family the user picks. nullptr when there is none or the user cancelled.
const SiteDevice* chooseEntry(const SiteFileContext& c, const SiteDocument& file, const SummaryInfo& device) {
  QStringList choices;
  std::vector<const SiteDevice*> entries;
  for (const SiteDevice& d : file.devices) {
    // A device's own entry is taken at once, even if same-family entries were collected before it.
    if (d.record.key() == device.key()) return &d;
    if (familyFor(d.record.typeCode()) != familyFor(device.typeCode())) continue;
    choices << QStringLiteral("%1  %2").arg(QString::fromStdString(d.record.macText()),
                                            QString::fromStdString(d.record.name()));
    entries.push_back(&d);
  }
  if (entries.empty()) {
    c.message(c.parent, SiteFileTexts::tr("The file holds neither this device nor one of its family; nothing written."));
    return nullptr;
  }
  bool ok = false;
  const QString chosen = QInputDialog::getItem(c.parent, SiteFileTexts::tr("Restore settings"),
                                               SiteFileTexts::tr("Copy the settings of:"), choices, 0, false, &ok);
  // The list cannot be edited, so the chosen text is one of the choices; indexOf takes the first
  // of any identical texts. Cancel gives nullptr.
  return ok ? entries[static_cast<std::size_t>(choices.indexOf(chosen))] : nullptr;
}

}  // namespace

void exportSiteFile(const SiteFileContext& c) {
  // Checked before any prompt, so an empty list never opens a dialog.
  if (c.table.empty()) {
    c.message(c.parent, SiteFileTexts::tr("The device list is empty: search first."));
    return;
  }
  const auto options = askExportOptions(c.parent);
  if (!options) return;
  const QString path = QFileDialog::getSaveFileName(c.parent, SiteFileTexts::tr("Export Devie infomation"),
                                                    QStringLiteral("site.json"), fileFilter());
  if (path.isEmpty()) return;
  CSiteExportDlg progress(listedDevices(c.table), c.transport, *options, c.parent);
  progress.start();
  // reject only cancels while no result exists, so exec ends only through finish and result() is
  // set when dereferenced below.
  progress.exec();
  writeExport(c, *progress.result(), path, options->secrets);
}

bool writeExport(const SiteFileContext& c, const ExportResult& result, const QString& path, bool secrets) {
  // A cancelled export writes nothing and leaves any existing file as it was.
  if (result.cancelled) {
    // A part of the rig must not replace a whole one kept under that name.
    c.report(SiteFileTexts::tr("Export cancelled; nothing written to %1\n").arg(path));
    return false;
  }
  // With unread devices the user decides; declining leaves the file untouched.
  if (result.failures > 0 &&
      !c.ask(c.parent, SiteFileTexts::tr("%1 device(s) could not be read whole. Write %2 with what was read?")
                           .arg(result.failures)
                           .arg(path))) {
    c.report(SiteFileTexts::tr("Export not written: %1 device(s) could not be read whole; %2 is left as it was\n")
                 .arg(result.failures)
                 .arg(path));
    return false;
  }
  const std::string problem = writeSiteFile(path.toStdString(), toJson(result.document), secrets);
  if (!problem.empty()) {
    c.message(c.parent, QString::fromStdString(problem));
    return false;
  }
  c.report(exportSummary(result, path));
  return true;
}

void importSiteFile(const SiteFileContext& c) {
  QString path;
  const auto file = openSiteFile(c, SiteFileTexts::tr("Import Devie infomation"), &path);
  if (!file) return;
  // c and path are copied and the parsed file moved into the callback, which runs once the fresh
  // search yields its table; the comparison uses that table, not c.table.
  c.freshSearch([c, path, file = std::move(*file)](const DeviceTable& found) {
    const auto compared = compareSite(file, found.entries());
    c.report(SiteFileTexts::tr("Import: %1 compared with the %2 device(s) that answered a fresh search.\n")
                 .arg(path)
                 .arg(found.size()));
    CSiteCompareDlg view(path, compared, found.size(), c.parent);
    view.exec();
  });
}

void restoreDeviceSettings(const SiteFileContext& c, int row) {
  // A row outside the table is ignored without a message.
  if (row < 0 || static_cast<std::size_t>(row) >= c.table.size()) return;
  // Copied, so the record stays fixed while the prompts below run.
  const SummaryInfo device = c.table.at(static_cast<std::size_t>(row));
  QString path;
  const auto file = openSiteFile(c, SiteFileTexts::tr("Restore settings"), &path);
  if (!file) return;
  const SiteDevice* entry = chooseEntry(c, *file, device);
  if (!entry) return;
  // Keys differ only for a clone; restoring a device's own entry always keeps its name and
  // addresses without asking.
  const bool clone = entry->record.key() != device.key();
  const bool keepIdentity =
      !clone || QMessageBox::question(c.parent, SiteFileTexts::tr("Restore settings"),
                                      SiteFileTexts::tr("Keep this device's name and IP addresses?")) == QMessageBox::Yes;
  SiteRestore restore(*entry, device, c.transport, keepIdentity);
  // A non-empty refusal stops the restore before its dialog opens.
  const RestorePlan plan = withWaitCursor([&restore] { return restore.plan(); });
  if (!plan.refusal.empty()) {
    c.message(c.parent, modelText(plan.refusal));
    return;
  }
  const QString title = SiteFileTexts::tr("%1 %2 from %3").arg(clone ? SiteFileTexts::tr("Clone onto") : SiteFileTexts::tr("Restore"),
                                                            QString::fromStdString(device.macText()),
                                                            QString::fromStdString(entry->record.macText()));
  CSiteRestoreDlg dialog(restore, plan, title, c.parent);
  dialog.exec();
  // The outcome is reported only when the dialog set one.
  if (!dialog.outcome().isEmpty()) c.report(title + QStringLiteral(": ") + dialog.outcome() + QLatin1Char('\n'));
}

}  // namespace tavrik::site
