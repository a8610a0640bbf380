#include "servers/ui/rt5350_options_dlg.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "servers/ui/gen_basic_setting_dlg.h"
#include "servers/ui/report_line.h"
#include "servers/ui/server_info_panel.h"
#include "widgets/option_dialog_frame.h"
#include "widgets/wait_cursor.h"

namespace tavrik {

CRT5350OptionsDlg::CRT5350OptionsDlg(WifiModuleModel& model, QWidget* parent) : QDialog(parent), model_(model) {
  setWindowTitle(tr("Parameter settings"));
  info_ = new CServerInfoPanel(false, this);
  auto* tabs = new QTabWidget(this);
  page_ = new CGenBasicSettingDlg(model_.page(), tabs);
  tabs->addTab(page_, tr("Basic Settings"));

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
  layOutOptionsDialog(this, info_, tabs, status_, {confirmButton, applyButton, cancel, defaults});
}

void CRT5350OptionsDlg::openDevice() {
  const OperationReport report = withWaitCursor([this] { return model_.open(); });
  info_->showInfo(model_.info());
  page_->refresh();
  status_->setText(reportLine(tr("Reading"), report));
}

void CRT5350OptionsDlg::apply() {
  const OperationReport report = withWaitCursor([this] { return model_.ApplyChanges(); });
  status_->setText(reportLine(tr("Apply"), report));
}

void CRT5350OptionsDlg::confirm() {
  const ConfirmResult result = withWaitCursor([this] { return model_.confirm(); });
  if (result.close) {
    accept();
    return;
  }
  status_->setText(reportLine(tr("Confirm"), result.report));
}

void CRT5350OptionsDlg::restoreDefaults() {
  const OperationReport report = withWaitCursor([this] { return model_.restoreDefaults(); });
  status_->setText(reportLine(tr("Default"), report));
}

}  // namespace tavrik
