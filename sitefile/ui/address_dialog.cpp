/*
 * A dialog that reads the chosen devices on the shared ExchangeWorker and plans address changes
 * from the rules in CAddressRulesForm. The plan is made against those readings and the rest of the
 * table, shown as a tree, and then written. start() reads on a job; the job's finish runs on the
 * window's thread, sets read_ and calls replan(). replan() rebuilds plan_ on every change to the
 * form. write() runs writePlan on a second job, whose finish stores result_; from then on the form
 * and Write stay disabled. busy_ gates the controls, and cancelled_ is read by the job thread
 * while the window's thread sets it.
 */
#include "sitefile/ui/address_dialog.h"

#include <memory>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/device_label.h"
#include "core/device_query.h"
#include "factory/device_settings_factory.h"
#include "settings/busy_text.h"
#include "sitefile/plan_conflicts.h"
#include "sitefile/ui/address_rules_form.h"
#include "widgets/eight_bit_text.h"
#include "widgets/model_text.h"

namespace tavrik::site {

namespace {

// kColumnCount follows the last column and serves as the loop bound in paint().
enum Column { kDevice, kSetting, kNow, kPlanned, kCheck, kColumnCount };

const QColor kConflictBack(255, 214, 214);
const QColor kConflictText(160, 0, 0);
const QColor kWrittenText(0, 110, 0);
const QColor kQuietText(110, 110, 110);

QString label(const SummaryInfo& record) { return fromDeviceText(site::deviceLabel(record)); }

// Device texts are decoded from the device's 8-bit form; all other texts are UTF-8.
QString changeText(const std::string& text, bool deviceText) {
  return deviceText ? fromDeviceText(text) : QString::fromStdString(text);
}

// The default colour is invalid, so without a background colour only the text colour changes.
void paint(QTreeWidgetItem* item, const QColor& text, const QColor& back = QColor()) {
  for (int c = 0; c < kColumnCount; ++c) {
    item->setForeground(c, text);
    if (back.isValid()) item->setBackground(c, back);
  }
}

// Conflicts take precedence: a device with conflicts shows their count even when it also has
// changes.
QString deviceCheckText(const PlannedDevice& d) {
  if (!d.conflicts.empty()) return CAddressDevicesDlg::tr("%n conflict(s)", nullptr, static_cast<int>(d.conflicts.size()));
  return d.changes.empty() ? CAddressDevicesDlg::tr("nothing to change") : CAddressDevicesDlg::tr("ok");
}

// The children are added in this order: changes, then conflicts, then skipped settings. The device
// row itself turns red when any conflict exists.
QTreeWidgetItem* addDevice(QTreeWidget* table, const PlannedDevice& d) {
  auto* item = new QTreeWidgetItem(table);
  item->setText(kDevice, QStringLiteral("%1. %2").arg(d.position).arg(label(d.record)));
  item->setText(kCheck, deviceCheckText(d));
  for (const PlannedChange& c : d.changes) {
    auto* row = new QTreeWidgetItem(item);
    row->setText(kSetting, QString::fromStdString(c.setting));
    row->setText(kNow, changeText(c.now, c.deviceText));
    row->setText(kPlanned, changeText(c.planned, c.deviceText));
  }
  for (const PlanConflict& c : d.conflicts) {
    auto* row = new QTreeWidgetItem(item);
    row->setText(kSetting, CAddressDevicesDlg::tr("conflict: %1").arg(modelText(conflictKindText(c.kind))));
    row->setText(kCheck, modelText(c.text, DataBytes::Device));
    row->setToolTip(kCheck, row->text(kCheck));  // often wider than the column
    paint(row, kConflictText, kConflictBack);
  }
  for (const std::string& s : d.skipped) {
    auto* row = new QTreeWidgetItem(item);
    row->setText(kSetting, CAddressDevicesDlg::tr("skipped"));
    row->setText(kCheck, modelText(s));
    paint(row, kQuietText);
  }
  if (!d.conflicts.empty()) paint(item, kConflictText, kConflictBack);
  return item;
}

// What was written, the failures, or why nothing was, in the language in use.
QString writeText(const DeviceWrite& d) { return modelText(d.text, DataBytes::Device); }

// Every state other than Written and Failed shows grey.
QColor outcomeColour(WriteState state) {
  switch (state) {
    case WriteState::Written: return kWrittenText;
    case WriteState::Failed: return kConflictText;
    default: return kQuietText;
  }
}

}  // namespace

CAddressDevicesDlg::CAddressDevicesDlg(std::vector<SummaryInfo> devices, std::vector<SummaryInfo> rest,
                                       Transport& transport, ExchangeWorker& worker, const QString& scope,
                                       QWidget* parent)
    : QDialog(parent), rest_(std::move(rest)), transport_(transport), worker_(worker) {
  setWindowTitle(tr("Address Devices"));
  // One model per chosen device, in the given order. readAll, busyLine and runJob all walk
  // settings_ in this order.
  for (const SummaryInfo& d : devices) settings_.push_back(makeDeviceSettings(d, transport));
  form_ = new CAddressRulesForm(this);
  table_ = new QTreeWidget(this);
  table_->setHeaderLabels({tr("Device"), tr("Setting"), tr("Now"),
                           tr("Planned"), tr("Check / outcome")});
  table_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  status_ = new QLabel(this);
  status_->setWordWrap(true);
  writeAnyway_ = new QCheckBox(tr("Write &anyway: I accept the conflicts"), this);
  auto* buttons = new QDialogButtonBox(this);
  write_ = buttons->addButton(tr("&Write"), QDialogButtonBox::AcceptRole);
  close_ = buttons->addButton(tr("Close"), QDialogButtonBox::RejectRole);
  // Enter in a rule's field must not write.
  for (QPushButton* b : {write_, close_}) b->setAutoDefault(false);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(tr("Rules for %1, in the list's order:").arg(scope), this));
  layout->addWidget(form_);
  layout->addWidget(table_, 1);
  layout->addWidget(status_);
  layout->addWidget(writeAnyway_);
  layout->addWidget(buttons);
  resize(900, 560);

  connect(form_, &CAddressRulesForm::changed, this, &CAddressDevicesDlg::replan);
  connect(writeAnyway_, &QCheckBox::toggled, this, &CAddressDevicesDlg::updateWrite);
  connect(write_, &QPushButton::clicked, this, &CAddressDevicesDlg::write);
  connect(close_, &QPushButton::clicked, this, &CAddressDevicesDlg::reject);
  // Emitted by the job: queued to this thread, where the label lives.
  connect(this, &CAddressDevicesDlg::progressed, status_, &QLabel::setText);
  // Sets the Close text, enables the form and settles the Write buttons before anything has been
  // read.
  setBusy(false);
}

CAddressDevicesDlg::~CAddressDevicesDlg() {
  // cancelled_ makes readAll skip the devices still to come. The wait for ended keeps the job,
  // whose lambdas capture this, from running past the dialog's end.
  cancelled_ = true;
  if (jobEnded_.valid()) jobEnded_.wait();
}

bool CAddressDevicesDlg::runJob(const QString& doing, std::function<void()> work, std::function<void()> finished) {
  std::vector<DeviceKey> keys;
  for (const auto& s : settings_) keys.push_back(s->device().key());
  auto ended = std::make_shared<std::promise<void>>();
  // The work ignores JobControl; a stop is signalled only through cancelled_.
  const ExchangeWorker::Job job{doing.toStdString(), [work = std::move(work)](JobControl&) { work(); },
                                [this, finished = std::move(finished), ended] {
                                  // Queued first: the dialog waits for ended before it goes, and
                                  // a call queued to it is dropped with it.
                                  QMetaObject::invokeMethod(this, finished, Qt::QueuedConnection);
                                  // The promise is fulfilled only after the finish call has been
                                  // queued, so the destructor's wait also covers that queuing.
                                  ended->set_value();
                                }};
  // A device freed between the refusal and the look is asked for once again.
  for (int attempt = 0; attempt < 2; ++attempt) {
    // All keys go in one submit, so the job either takes every chosen device or none.
    if (worker_.submit(keys, job)) {
      // The destructor waits on this future.
      jobEnded_ = ended->get_future();
      return true;
    }
    if (const QString busy = busyLine(); !busy.isEmpty()) {
      status_->setText(busy);
      return false;
    }
  }
  return false;  // only a worker shutting down refuses without a busy device
}

// Returns the line for the first chosen device the worker is busy with, or an empty string when
// none is busy.
QString CAddressDevicesDlg::busyLine() const {
  for (const auto& s : settings_) {
    if (const auto doing = worker_.busyWith(s->device().key()))
      return modelText(busyText(tavrik::deviceLabel(s->device()), *doing), DataBytes::Device);  // as the window names it
  }
  return {};
}

void CAddressDevicesDlg::start() {
  setBusy(true);
  status_->setText(tr("Reading %n device(s)…", nullptr, static_cast<int>(settings_.size())));
  const bool started = runJob(tr("being read for Address Devices"), [this] { readAll(); }, [this] {
    read_ = true;
    setBusy(false);
    replan();
    emit readDone();
  });
  // When no job started, read_ stays false, so replan() does nothing and the table stays empty.
  if (!started) setBusy(false);
}

// On the background job.
void CAddressDevicesDlg::readAll() {
  const auto total = static_cast<int>(settings_.size());
  for (int i = 0; i < total; ++i) {
    DeviceSettings& s = *settings_[static_cast<std::size_t>(i)];
    if (cancelled_) {
      inputs_.push_back({&s, tr("cancelled before it was read").toStdString()});
      continue;
    }
    emit progressed(tr("Reading %1 of %2: %3").arg(i + 1).arg(total).arg(label(s.device())));
    const OperationReport read = s.read();
    inputs_.push_back({&s, read.failed() ? read.firstFailure() : ""});
  }
}

void CAddressDevicesDlg::cancel() { cancelled_ = true; }

// Close and Escape both come here. While a job runs they only cancel it.
void CAddressDevicesDlg::reject() {
  // A running job ends at its next device; the dialog stays to show what it did.
  if (busy_) {
    cancel();
    return;
  }
  QDialog::reject();
}

void CAddressDevicesDlg::replan() {
  // No planning before the read, during a job or after a write, because result_ freezes the plan
  // that was written.
  if (!read_ || busy_ || result_) return;
  QString problem;
  const std::optional<PlanRules> rules = form_->rules(&problem);
  plan_.reset();
  table_->clear();
  // The rules parsed, but none is checked: the table stays empty and the status asks for one.
  if (rules && !rules->any()) problem = tr("Check at least one rule.");
  status_->setText(problem);
  if (rules && rules->any()) {
    plan_ = planByRules(inputs_, rest_, *rules);
    fillTable();
  }
  updateWrite();
}

void CAddressDevicesDlg::fillTable() {
  for (const PlannedDevice& d : plan_->devices) addDevice(table_, d)->setExpanded(true);
  // tr fills %n first and arg fills %1 after it, for example "3 of 12 devices change".
  QString line = tr("%1 of %n device(s) change", nullptr, static_cast<int>(plan_->devices.size())).arg(plan_->changingDevices());
  if (plan_->hasConflicts()) line += tr("; %n conflict(s): Write is held", nullptr, static_cast<int>(plan_->conflictCount()));
  status_->setText(line + QLatin1Char('.'));
}

// Write needs no job running, no result yet, a plan with at least one changing device, and either
// no conflicts or the Write anyway box checked. With 2 conflicts and the box unchecked, Write
// stays disabled.
void CAddressDevicesDlg::updateWrite() {
  const bool conflicts = plan_ && plan_->hasConflicts();
  writeAnyway_->setEnabled(!busy_ && !result_ && conflicts);
  const bool accepted = !conflicts || writeAnyway_->isChecked();
  write_->setEnabled(!busy_ && !result_ && plan_ && plan_->changingDevices() > 0 && accepted);
}

void CAddressDevicesDlg::setBusy(bool busy) {
  busy_ = busy;
  form_->setEnabled(!busy && !result_);
  close_->setText(busy ? tr("Cancel") : tr("Close"));
  updateWrite();
}

void CAddressDevicesDlg::write() {
  // Called as a slot but checked again, so Write is never started without what updateWrite allows.
  if (!write_->isEnabled()) return;
  // Cleared so that a cancel during the read does not stop the write.
  cancelled_ = false;
  setBusy(true);
  // The box is read here on the window's thread and passed into the job by value.
  const bool conflicting = writeAnyway_->isChecked();
  // The outcome is handed over on the window's thread, with the dialog no
  // longer busy, so that whoever reads it sees the dialog free to close.
  auto outcome = std::make_shared<PlanWriteResult>();
  const bool started = runJob(
      tr("being written by Address Devices"), [this, conflicting, outcome] { *outcome = writeAll(conflicting); },
      [this, outcome] {
        result_ = std::move(*outcome);
        setBusy(false);
        showOutcome();
        emit writeDone();
      });
  if (!started) setBusy(false);
}

// On the background job: the plan, then each written device's record again.
PlanWriteResult CAddressDevicesDlg::writeAll(bool writeConflicting) {
  PlanWriteOptions options;
  options.writeConflicting = writeConflicting;
  // done counts finished devices, so done + 1 is the 1-based number of the device about to be
  // written.
  options.progress = [this](std::size_t done, std::size_t total, const PlannedDevice& next) {
    emit progressed(tr("Writing %1 of %2: %3").arg(done + 1).arg(total).arg(label(next.record)));
  };
  options.cancelled = [this] { return cancelled_.load(); };
  PlanWriteResult result = writePlan(*plan_, inputs_, options);
  for (const DeviceWrite& d : result.devices) {
    if (d.state != WriteState::Written) continue;
    if (const auto record = queryDevice(transport_, d.record.key())) refreshed_.push_back(*record);
  }
  return result;
}

void CAddressDevicesDlg::showOutcome() {
  const std::vector<DeviceWrite>& written = result_->devices;
  // Top-level item i takes result i, and the loop stops at the shorter of the two lists.
  for (int i = 0; i < table_->topLevelItemCount() && i < static_cast<int>(written.size()); ++i) {
    const DeviceWrite& d = written[static_cast<std::size_t>(i)];
    QTreeWidgetItem* item = table_->topLevelItem(i);
    item->setText(kCheck, QStringLiteral("%1: %2").arg(modelText(writeStateText(d.state)), writeText(d)));
    item->setForeground(kCheck, outcomeColour(d.state));
  }
  QString line = tr("%n device(s) failed, the others done", nullptr, static_cast<int>(result_->failures()));
  // A run with no failures says "Done". A cancellation is added to either line.
  if (result_->failures() == 0) line = tr("Done");
  if (result_->cancelled) line += tr("; cancelled before the rest");
  status_->setText(line + tr(". The outcome of each device is in the last column."));
}

QString CAddressDevicesDlg::paneText() const {
  if (!result_) return {};
  // Counts are indexed by the state's value, and the summary lists them in a fixed order: written,
  // failed, unchanged, held, cancelled. States with a zero count are left out.
  std::size_t counts[5] = {};
  QString lines;
  for (const DeviceWrite& d : result_->devices) {
    ++counts[static_cast<int>(d.state)];
    // Unchanged devices are counted in the summary but get no line of their own.
    if (d.state == WriteState::Unchanged) continue;
    lines += tr("Address Devices: %1: %2: %3\n")
                 .arg(label(d.record), modelText(writeStateText(d.state)), writeText(d));
  }
  QString summary = tr("Address Devices: %n device(s): ", nullptr, static_cast<int>(result_->devices.size()));
  QStringList parts;
  for (WriteState s : {WriteState::Written, WriteState::Failed, WriteState::Unchanged, WriteState::Held,
                       WriteState::Cancelled}) {
    if (counts[static_cast<int>(s)] > 0)
      parts << QStringLiteral("%1 %2").arg(counts[static_cast<int>(s)]).arg(modelText(writeStateText(s)));
  }
  return summary + parts.join(QStringLiteral(", ")) + QStringLiteral(".\n") + lines;
}

QString CAddressDevicesDlg::statusText() const { return status_->text(); }

}  // namespace tavrik::site
