#include "servers/ui/server_options_dlg.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "servers/ui/field_refusal.h"
#include "servers/ui/network_setting_dlg.h"
#include "servers/ui/op_mode_setting_dlg.h"
#include "servers/ui/serial_setting_dlg.h"
#include "servers/ui/server_info_panel.h"
#include "servers/ui/wireless_setting_dlg.h"
#include "widgets/option_dialog_frame.h"
#include "widgets/page_controls.h"
#include "widgets/wait_cursor.h"

namespace tavrik {

COptionsDlg::COptionsDlg(ServerOptionsModel& model, WarningSink warn, QWidget* parent)
    : QDialog(parent), model_(model), warn_(std::move(warn)) {
  setWindowTitle(QStringLiteral("参数设置"));
  info_ = new CServerInfoPanel(true, this);
  tabs_ = new QTabWidget(this);
  const auto titles = ServerOptionsModel::tabTitles();
  networkPage_ = new CNetworkSettingDlg(model_.networkPage(), tabs_);
  wirelessPage_ = new CWirelessSettingDlg(model_.wirelessPage(), tabs_);
  serialPage_ = new CSerialSettingDlg(model_.serialPage(), tabs_);
  modePage_ = new COpModeSettingDlg(model_.modePage(), tabs_);
  tabs_->addTab(networkPage_, qText(titles[0]));
  tabs_->addTab(wirelessPage_, qText(titles[1]));
  tabs_->addTab(serialPage_, qText(titles[2]));
  tabs_->addTab(modePage_, qText(titles[3]));
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) { model_.selectTab(index); });

  status_ = makeStatusLine(this);
  addButtons();
}

void COptionsDlg::addButtons() {
  auto* confirmButton = new QPushButton(QStringLiteral("确定"), this);
  auto* applyButton = new QPushButton(QStringLiteral("应用"), this);
  auto* cancel = new QPushButton(QStringLiteral("取消"), this);
  confirmButton->setDefault(true);
  connect(confirmButton, &QPushButton::clicked, this, &COptionsDlg::confirm);
  connect(applyButton, &QPushButton::clicked, this, &COptionsDlg::apply);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  layOutOptionsDialog(this, info_, tabs_, status_, {confirmButton, applyButton, cancel});
}

void COptionsDlg::openDevice() {
  const OperationReport report = withWaitCursor([this] { return model_.open(); });
  info_->showInfo(model_.info());
  refreshPages();
  showStatus(status_, QString::fromStdString(failureLine("Reading", report)), report.failed());
}

void COptionsDlg::apply() {
  afterWrite("Apply", withWaitCursor([this] { return model_.ApplyChanges(); }));
}

void COptionsDlg::confirm() {
  const ConfirmResult result = withWaitCursor([this] { return model_.confirm(); });
  if (result.close) {
    outcome_.record(result.report);
    accept();
    return;
  }
  afterWrite("Confirm", result.report);
}

void COptionsDlg::afterWrite(const char* action, const OperationReport& report) {
  outcome_.record(report);
  refreshPages();
  showStatus(status_, QString::fromStdString(writeOutcomeLine(action, report)), report.failed());
  showFieldRefusal(tabs_, report, warn_);
}

void COptionsDlg::refreshPages() {
  networkPage_->refresh();
  wirelessPage_->refresh();
  serialPage_->refresh();
  modePage_->refresh();
}

}  // namespace tavrik
