#include "servers/ui/rt5350_options_dlg.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "servers/ui/field_refusal.h"
#include "servers/ui/gen_basic_setting_dlg.h"
#include "servers/ui/server_info_panel.h"
#include "widgets/option_dialog_frame.h"
#include "widgets/wait_cursor.h"

namespace tavrik {

CRT5350OptionsDlg::CRT5350OptionsDlg(WifiModuleModel& model, QuestionSink ask, WarningSink warn, QWidget* parent)
    : QDialog(parent), model_(model), ask_(std::move(ask)), warn_(std::move(warn)) {
  setWindowTitle(tr("Parameter settings"));
  info_ = new CServerInfoPanel(false, this);
  tabs_ = new QTabWidget(this);
  page_ = new CGenBasicSettingDlg(model_.page(), tabs_);
  tabs_->addTab(page_, tr("Basic Settings"));

  status_ = makeStatusLine(this);

  auto* confirmButton = new QPushButton(tr("Confirm"), this);
  auto* applyButton = new QPushButton(tr("Apply"), this);
  auto* cancel = new QPushButton(tr("Cancel"), this);
  auto* defaults = new QPushButton(tr("Default"), this);
  confirmButton->setDefault(true);
  connect(confirmButton, &QPushButton::clicked, this, &CRT5350OptionsDlg::confirm);
  connect(applyButton, &QPushButton::clicked, this, &CRT5350OptionsDlg::apply);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(defaults, &QPushButton::clicked, this, &CRT5350OptionsDlg::restoreDefaults);
  layOutOptionsDialog(this, info_, tabs_, status_, {confirmButton, applyButton, cancel, defaults});
}

void CRT5350OptionsDlg::openDevice() {
  const OperationReport report = withWaitCursor([this] { return model_.open(); });
  showRead();
  showStatus(status_, QString::fromStdString(failureLine("Reading", report)), report.failed());
}

void CRT5350OptionsDlg::showRead() {
  info_->showInfo(model_.info());
  page_->refresh();
}

void CRT5350OptionsDlg::apply() {
  afterWrite("Apply", withWaitCursor([this] { return model_.ApplyChanges(); }));
}

void CRT5350OptionsDlg::confirm() {
  const ConfirmResult result = withWaitCursor([this] { return model_.confirm(); });
  if (result.close) {
    outcome_.record(result.report);
    accept();
    return;
  }
  afterWrite("Confirm", result.report);
}

void CRT5350OptionsDlg::afterWrite(const char* action, const OperationReport& report) {
  outcome_.record(report);
  showStatus(status_, QString::fromStdString(writeOutcomeLine(action, report)), report.failed());
  showFieldRefusal(tabs_, report, warn_);
}

// The module's settings are gone once it is done, so the user says yes
// first; the page then shows what the module holds instead of what it held.
void CRT5350OptionsDlg::restoreDefaults() {
  if (!ask_(this, QString::fromStdString(restoreQuestion(model_.device())))) return;
  const RestoreOutcome result = withWaitCursor([this] { return restoreAndRead(model_); });
  outcome_.record(result.restore);
  showRead();
  showStatus(status_, QString::fromStdString(result.line()), result.failed());
}

}  // namespace tavrik
