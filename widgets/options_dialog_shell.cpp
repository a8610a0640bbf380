#include "widgets/options_dialog_shell.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/user_text.h"
#include "settings/busy_text.h"
#include "widgets/device_text_edit.h"
#include "widgets/model_text.h"
#include "widgets/ui_step_gate.h"

namespace tavrik {

namespace {

const QString kProblemStyle = QStringLiteral("color: #a00000;");

// The field a refusal names: the widget of that accessible name, the
// visible one when two share it.
QWidget* fieldNamed(QWidget* page, const QString& label) {
  QWidget* found = nullptr;
  for (QWidget* field : page->findChildren<QWidget*>()) {
    if (field->accessibleName() != label) continue;
    if (field->isVisibleTo(page)) return field;
    if (found == nullptr) found = field;
  }
  return found;
}

}  // namespace

COptionsDialogShell::COptionsDialogShell(DeviceSettings& settings, const QString& title,
                                         const std::vector<ShellButton>& buttons, WarningSink warn, QuestionSink ask,
                                         QWidget* parent)
    : QDialog(parent), settings_(settings), warn_(std::move(warn)), ask_(std::move(ask)) {
  setWindowTitle(title);
  tabs_ = new QTabWidget(this);
  // Every tab title in view, whatever the language: the dialog is made as
  // wide as the titles need, never scrolled or cut.
  tabs_->setUsesScrollButtons(false);
  tabs_->setElideMode(Qt::ElideNone);
  tabs_->setEnabled(false);  // until the device's blocks are read
  status_ = new QLabel(this);
  status_->setObjectName("status");
  status_->setWordWrap(true);
  status_->setStyleSheet(kProblemStyle);
  readAgain_ = new QPushButton(tr("Read again"), this);
  readAgain_->hide();
  connect(readAgain_, &QPushButton::clicked, this, &COptionsDialogShell::readDevice);
  top_ = new QHBoxLayout;
  top_->addWidget(tabs_, 1);
  auto* statusRow = new QHBoxLayout;
  statusRow->addWidget(status_, 1);
  statusRow->addWidget(readAgain_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top_, 1);
  layout->addLayout(statusRow);
  addButtons(buttons);
}

// A job on a shared worker owns the settings through owner_ and ends at its
// next step; one on the dialog's own worker is waited for by ownWorker_.
COptionsDialogShell::~COptionsDialogShell() {
  if (job_) job_->cancel();
}

void COptionsDialogShell::runOn(ExchangeWorker& worker, std::shared_ptr<DeviceSettings> owner) {
  worker_ = &worker;
  owner_ = std::move(owner);
}

void COptionsDialogShell::addButtons(const std::vector<ShellButton>& buttons) {
  auto* row = new QHBoxLayout;
  for (const ShellButton& entry : buttons) {
    if (entry.role == ShellButton::Role::Stretch) {
      row->addStretch();
      continue;
    }
    auto* button = new QPushButton(entry.text, this);
    row->addWidget(button);
    switch (entry.role) {
      case ShellButton::Role::Default:
        connect(button, &QPushButton::clicked, this, &COptionsDialogShell::restoreDefaults);
        break;
      case ShellButton::Role::Confirm:
        button->setDefault(true);
        connect(button, &QPushButton::clicked, this, &COptionsDialogShell::confirm);
        break;
      case ShellButton::Role::Apply:
        connect(button, &QPushButton::clicked, this, &COptionsDialogShell::apply);
        break;
      case ShellButton::Role::Cancel:
        connect(button, &QPushButton::clicked, this, &COptionsDialogShell::cancelOrClose);
        break;
      case ShellButton::Role::Stretch:
        break;
    }
    if (entry.role != ShellButton::Role::Cancel) {
      button->setEnabled(false);  // until the device's blocks are read
      writers_.push_back(button);
    }
  }
  static_cast<QVBoxLayout*>(layout())->addLayout(row);
}

void COptionsDialogShell::setInformationPanel(QWidget* panel) { top_->insertWidget(0, panel); }

void COptionsDialogShell::addPage(QWidget* page, const QString& title, std::function<void()> refresh) {
  tabs_->addTab(page, title);
  refreshers_.push_back(std::move(refresh));
  // A device text refused as it is typed: said where the user looks.
  for (auto* validator : page->findChildren<CDeviceTextValidator*>())
    connect(validator, &CDeviceTextValidator::refused, this, [this](const QString& warning) { showStatus(warning, true); });
}

template <class Result>
bool COptionsDialogShell::startJob(const char* doing, const char* verb, std::function<Result(StepGate&)> work,
                                   std::function<void(const Result&)> shown) {
  if (worker_ == nullptr) {
    ownWorker_ = std::make_unique<ExchangeWorker>();
    worker_ = ownWorker_.get();
  }
  auto result = std::make_shared<Result>();
  const QPointer<QObject> self(this);
  // On the worker only work, the gate and owner_'s copy run; the lambdas
  // that use this run on the window's thread while the dialog lives.
  ExchangeWorker::Job job{
      doing,
      [self, verb, result, work = std::move(work), owner = owner_, this](JobControl& control) {
        UiStepGate gate(control, self, [this, verb](const ExchangeStep& step) { showStep(verb, step); });
        *result = work(gate);
      },
      [self, result, shown = std::move(shown), this] {
        postToWindow(self, [this, result, shown] {
          job_.reset();
          enableControls();  // a refused field can take the focus
          shown(*result);
          enableControls();
          emit idle();
        });
      }};
  job_ = worker_->submit(settings_.device().key(), std::move(job));
  if (job_ == nullptr) {
    const auto busyWith = worker_->busyWith(settings_.device().key());
    const std::string doing = busyWith.value_or(TAVRIK_TEXT("ModelText", "working"));
    showReport(busyText(deviceLabel(settings_.device()), doing), true);
    enableControls();
    return false;
  }
  enableControls();
  return true;
}

// The job waits here: the pages take what was read so far before it goes on.
void COptionsDialogShell::showStep(const char* verb, const ExchangeStep& step) {
  if (job_ == nullptr) return;
  showRead();
  showStatus(tr("%1 %2 (%3 of %4)…")
                 .arg(tr(verb), modelText(blockName(step.block)))
                 .arg(step.index)
                 .arg(step.count),
             false);
  job_->resume();
}

void COptionsDialogShell::enableControls() {
  const bool editable = !busy() && readComplete_;
  tabs_->setEnabled(editable);
  for (QPushButton* button : writers_) button->setEnabled(editable);
  readAgain_->setVisible(!busy() && !readComplete_);
}

void COptionsDialogShell::openDevice() { readDevice(); }

void COptionsDialogShell::readDevice() {
  DeviceSettings* settings = &settings_;
  startJob<OperationReport>(
      TAVRIK_TEXT("ModelText", "reading its settings"), QT_TR_NOOP("Reading"),
      [settings](StepGate& gate) { return settings->read(gate); },
      [this](const OperationReport& report) {
        afterRead(report, failureLine(TAVRIK_TEXT("ModelText", "Reading"), report), report.failed());
      });
}

void COptionsDialogShell::apply() {
  DeviceSettings* settings = &settings_;
  startJob<OperationReport>(
      TAVRIK_TEXT("ModelText", "writing its settings"), QT_TR_NOOP("Writing"),
      [settings](StepGate& gate) { return settings->apply(gate); },
      [this](const OperationReport& report) { afterWrite(TAVRIK_TEXT("ModelText", "Apply"), report); });
}

void COptionsDialogShell::confirm() {
  DeviceSettings* settings = &settings_;
  startJob<ConfirmResult>(
      TAVRIK_TEXT("ModelText", "writing its settings"), QT_TR_NOOP("Writing"),
      [settings](StepGate& gate) { return settings->confirm(gate); },
      [this](const ConfirmResult& result) {
        if (!result.close) {
          afterWrite(TAVRIK_TEXT("ModelText", "Confirm"), result.report);
          return;
        }
        outcome_.record(result.report);
        accept();
      });
}

// The device's settings are gone once it is done, so the user says yes
// first; the pages then show what the device holds instead of what it held.
void COptionsDialogShell::restoreDefaults() {
  if (!ask_(this, modelText(restoreQuestion(settings_.device())))) return;
  DeviceSettings* settings = &settings_;
  const bool started = startJob<RestoreOutcome>(
      TAVRIK_TEXT("ModelText", "restoring its factory settings"), QT_TR_NOOP("Reading"),
      [settings](StepGate& gate) { return restoreAndRead(*settings, gate); },
      [this](const RestoreOutcome& result) {
        outcome_.record(result.restore);
        if (result.reread.outcomes.empty()) {  // not taken: the pages still hold the device's settings
          showReport(result.line(), result.failed());
          return;
        }
        afterRead(result.reread, result.line(), result.failed());
      });
  if (started) showStatus(tr("Restoring the factory settings…"), false);
}

// While a job runs, Cancel stops it after the exchange under way and the
// dialog stays to say what was done; otherwise it closes the dialog.
void COptionsDialogShell::cancelOrClose() {
  if (!job_) {
    reject();
    return;
  }
  job_->cancel();
  showStatus(tr("Stopping after the exchange under way…"), false);
}

void COptionsDialogShell::reject() {
  if (job_) job_->cancel();
  QDialog::reject();
}

void COptionsDialogShell::afterRead(const OperationReport& report, const std::string& line, bool problem) {
  readComplete_ = !report.outcomes.empty() && !report.failed();
  showRead();
  showReport(line, problem);
}

// Validation at Apply takes the typed numbers into the model: show them as taken.
void COptionsDialogShell::showRead() {
  showInformation();
  for (const auto& refresh : refreshers_) refresh();
}

void COptionsDialogShell::afterWrite(const char* action, const OperationReport& report) {
  outcome_.record(report);
  for (const auto& refresh : refreshers_) refresh();
  showReport(writeOutcomeLine(action, report), report.failed());
  showRefusal(report);
}

void COptionsDialogShell::showRefusal(const OperationReport& report) {
  const auto refused = std::find_if(report.outcomes.begin(), report.outcomes.end(),
                                    [](const BlockOutcome& o) { return o.outcome == Outcome::Invalid && o.issue; });
  if (refused == report.outcomes.end()) return;
  const FieldIssue& issue = *refused->issue;
  tabs_->setCurrentIndex(refused->page);
  if (QWidget* field = fieldNamed(tabs_->widget(refused->page), QString::fromStdString(issue.label))) field->setFocus();
  warn_(this, modelText(refusalText(issue)));
}

void COptionsDialogShell::showReport(const std::string& line, bool problem) {
  reportText_ = modelText(line);
  reportProblem_ = problem;
  showStatus(reportText_, problem);
}

void COptionsDialogShell::showPageWarning(const QString& warning) {
  const std::vector<std::string> warnings = settings_.warnings();
  if (!warning.isEmpty())
    showStatus(warning, true);
  else if (!warnings.empty())
    showStatus(modelText(warnings.front()), true);
  else
    showStatus(reportText_, reportProblem_);
}

// Red when it reports a problem, in the normal text colour when it says
// what went well.
void COptionsDialogShell::showStatus(const QString& text, bool problem) {
  status_->setStyleSheet(problem ? kProblemStyle : QString());
  status_->setText(text);
}

}  // namespace tavrik
