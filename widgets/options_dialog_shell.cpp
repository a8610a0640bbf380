#include "widgets/options_dialog_shell.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "widgets/device_text_edit.h"
#include "widgets/wait_cursor.h"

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
  status_ = new QLabel(this);
  status_->setObjectName("status");
  status_->setWordWrap(true);
  status_->setStyleSheet(kProblemStyle);
  top_ = new QHBoxLayout;
  top_->addWidget(tabs_, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top_, 1);
  layout->addWidget(status_);
  addButtons(buttons);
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
        connect(button, &QPushButton::clicked, this, &QDialog::reject);
        break;
      case ShellButton::Role::Stretch:
        break;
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

OperationReport COptionsDialogShell::readDevice() {
  return withWaitCursor([this] { return settings_.read(); });
}

OperationReport COptionsDialogShell::applyChanges() {
  return withWaitCursor([this] { return settings_.apply(); });
}

ConfirmResult COptionsDialogShell::confirmChanges() {
  return withWaitCursor([this] { return settings_.confirm(); });
}

RestoreOutcome COptionsDialogShell::restoreAndReadDevice() {
  return withWaitCursor([this] { return restoreAndRead(settings_); });
}

void COptionsDialogShell::openDevice() {
  const OperationReport report = readDevice();
  showRead();
  showReport(failureLine("Reading", report), report.failed());
}

void COptionsDialogShell::apply() { afterWrite("Apply", applyChanges()); }

void COptionsDialogShell::confirm() {
  const ConfirmResult result = confirmChanges();
  if (result.close) {
    outcome_.record(result.report);
    accept();
    return;
  }
  afterWrite("Confirm", result.report);
}

// The device's settings are gone once it is done, so the user says yes
// first; the pages then show what the device holds instead of what it held.
void COptionsDialogShell::restoreDefaults() {
  if (!ask_(this, QString::fromStdString(restoreQuestion(settings_.device())))) return;
  const RestoreOutcome result = restoreAndReadDevice();
  outcome_.record(result.restore);
  showRead();
  showReport(result.line(), result.failed());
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
  warn_(this, QString::fromStdString(refusalText(issue)));
}

void COptionsDialogShell::showReport(const std::string& line, bool problem) {
  reportText_ = QString::fromStdString(line);
  reportProblem_ = problem;
  showStatus(reportText_, problem);
}

void COptionsDialogShell::showPageWarning(const QString& warning) {
  const std::vector<std::string> warnings = settings_.warnings();
  if (!warning.isEmpty())
    showStatus(warning, true);
  else if (!warnings.empty())
    showStatus(QString::fromStdString(warnings.front()), true);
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
