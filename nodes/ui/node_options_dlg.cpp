#include "nodes/ui/node_options_dlg.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "nodes/ui/port_setting_dlg.h"
#include "nodes/ui/tab_pages.h"
#include "widgets/page_controls.h"
#include "widgets/eight_bit_text.h"
#include "widgets/ip_address_edit.h"
#include "widgets/option_dialog_frame.h"
#include "widgets/wait_cursor.h"

namespace tavrik {

CNodeOptionsDlg::CNodeOptionsDlg(NodeOptionsModel& model, WarningSink warn, QuestionSink ask, QWidget* parent)
    : QDialog(parent), model_(model), warn_(std::move(warn)), ask_(std::move(ask)) {
  setWindowTitle(tr("Parameter settings"));

  tabs_ = new QTabWidget(this);
  addTabs();
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) { model_.selectTab(index); });

  status_ = makeStatusLine(this);
  // Room for a refusal that names its field, so that it is never cut off.
  status_->setMinimumHeight(2 * status_->fontMetrics().lineSpacing());

  auto* top = new QHBoxLayout;
  top->addWidget(makeInformationPanel());
  top->addWidget(tabs_, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top, 1);
  layout->addWidget(status_);
  layout->addLayout(makeButtons());
  sizeFrame();
}

void CNodeOptionsDlg::addTabs() {
  const auto titles = model_.tabTitles();
  const PageReports reports{[this](const QString& warning) { showWarning(warning); },
                            [this](const QString& text) { warn_(this, text); }};
  std::vector<TabPageWidget> pages{makeBasicTab(model_, reports, tabs_)};
  for (int i = 0; i < model_.portPageCount(); ++i) pages.push_back(makeTabPage(model_, i, reports, tabs_));
  for (std::size_t i = 0; i < pages.size(); ++i) {
    tabs_->addTab(pages[i].widget, qText(titles[i]));
    pageRefreshers_.push_back(pages[i].refresh);
  }
}

// The larger frame that the four-port pages need: 591 by 362 dialog units,
// a dialog unit being a quarter of the average character width and an
// eighth of the character height.
void CNodeOptionsDlg::sizeFrame() {
  if (!model_.family().largeFrame) return;
  const QFontMetrics metrics = fontMetrics();
  setMinimumSize(591 * metrics.averageCharWidth() / 4, 362 * metrics.height() / 8);
}

QWidget* CNodeOptionsDlg::makeInformationPanel() {
  auto* group = new QGroupBox(tr("Basic Information"), this);
  auto* column = new QVBoxLayout(group);
  infoForm_ = new QFormLayout;
  infoForm_->setRowWrapPolicy(QFormLayout::WrapAllRows);
  hardware_ = addInfoField(infoForm_, tr("Hardware Version:"), "info.hardware");
  firmware_ = addInfoField(infoForm_, tr("Firmware Version:"), "info.firmware");
  module_ = addInfoField(infoForm_, tr("Module Name:"), "info.module");
  nodeAMac_ = addInfoField(infoForm_, tr("NodeA MAC："), "info.nodeAMac");
  nodeBMac_ = addInfoField(infoForm_, tr("NodeB MAC："), "info.nodeBMac");
  serial_ = addInfoField(infoForm_, tr("Serial Number:"), "info.serial");
  infoForm_->setRowVisible(serial_, false);  // kept, never shown
  column->addLayout(infoForm_);
  column->addStretch();
  return group;
}

QLineEdit* CNodeOptionsDlg::addInfoField(QFormLayout* form, const QString& label, const QString& name) {
  auto* field = new QLineEdit(this);
  field->setObjectName(name);
  field->setReadOnly(true);
  field->setMinimumWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("00-00-00-00-00-00")) + 24);
  form->addRow(label, field);
  return field;
}

QLayout* CNodeOptionsDlg::makeButtons() {
  auto* defaults = new QPushButton(tr("Default"), this);
  auto* confirmButton = new QPushButton(tr("Confirm"), this);
  auto* applyButton = new QPushButton(tr("Apply"), this);
  auto* cancel = new QPushButton(tr("Cancel"), this);
  confirmButton->setDefault(true);
  connect(defaults, &QPushButton::clicked, this, &CNodeOptionsDlg::restoreDefaults);
  connect(confirmButton, &QPushButton::clicked, this, &CNodeOptionsDlg::confirm);
  connect(applyButton, &QPushButton::clicked, this, &CNodeOptionsDlg::apply);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* row = new QHBoxLayout;
  row->addWidget(defaults);
  row->addStretch();
  row->addWidget(confirmButton);
  row->addWidget(applyButton);
  row->addWidget(cancel);
  return row;
}

void CNodeOptionsDlg::openDevice() {
  const OperationReport report = withWaitCursor([this] { return model_.open(); });
  showInformation();
  refreshPages();
  showReport(failureLine("Reading", report), report.failed());
}

void CNodeOptionsDlg::apply() {
  if (refuseIncompleteAddress(QStringLiteral("Apply"))) return;
  const OperationReport report = withWaitCursor([this] { return model_.ApplyChanges(); });
  afterWrite(QStringLiteral("Apply"), report);
}

void CNodeOptionsDlg::confirm() {
  if (refuseIncompleteAddress(QStringLiteral("Confirm"))) return;
  const ConfirmResult result = withWaitCursor([this] { return model_.confirm(); });
  if (result.close) {
    outcome_.record(result.report);
    accept();
    return;
  }
  afterWrite(QStringLiteral("Confirm"), result.report);
}

// The device's settings are gone once it is done, so the user says yes
// first; the pages then show what the device holds instead of what it held.
void CNodeOptionsDlg::restoreDefaults() {
  if (!ask_(this, QString::fromStdString(restoreQuestion(model_.device())))) return;
  const RestoreOutcome result = withWaitCursor([this] { return restoreAndRead(model_); });
  outcome_.record(result.restore);
  showInformation();
  refreshPages();
  showReport(result.line(), result.failed());
}

void CNodeOptionsDlg::showInformation() {
  const BasicInfoPanel& panel = model_.basicInfo();
  hardware_->setText(fromDeviceText(panel.info.hardwareVersion));
  firmware_->setText(fromDeviceText(panel.info.firmwareVersion));
  module_->setText(fromDeviceText(panel.info.moduleName));
  nodeAMac_->setText(QString::fromStdString(panel.info.nodeAMac));
  nodeBMac_->setText(QString::fromStdString(panel.info.nodeBMac));
  serial_->setText(QString::fromStdString(panel.info.serialText));
  infoForm_->setRowVisible(nodeBMac_, panel.nodeBMacVisible);
}

// Validation at Apply takes the typed numbers into the model: show them as taken.
void CNodeOptionsDlg::refreshPages() {
  for (const auto& refresh : pageRefreshers_) refresh();
}

// The model holds only complete addresses, so a field still showing a
// half-typed one would have something else written: nothing goes out.
bool CNodeOptionsDlg::refuseIncompleteAddress(const QString& action) {
  for (int tab = 0; tab < tabs_->count(); ++tab) {
    CIpAddressEdit* field = findIncompleteAddress(tabs_->widget(tab));
    if (field == nullptr) continue;
    const QString warning = incompleteAddressWarning(*field);
    showReport((action + ": " + warning).toStdString(), true);
    tabs_->setCurrentIndex(tab);
    field->setFocus();
    warn_(this, warning);
    return true;
  }
  return false;
}

void CNodeOptionsDlg::afterWrite(const QString& action, const OperationReport& report) {
  outcome_.record(report);
  refreshPages();
  showReport(writeOutcomeLine(action.toStdString(), report), report.failed());
  for (const BlockOutcome& outcome : report.outcomes) {
    if (outcome.outcome != Outcome::Invalid || !outcome.issue) continue;
    tabs_->setCurrentIndex(outcome.page);
    warn_(this, fieldWarning(*outcome.issue) + tr(" Nothing was written."));
    return;
  }
}

void CNodeOptionsDlg::showReport(const std::string& line, bool problem) {
  reportText_ = QString::fromStdString(line);
  reportProblem_ = problem;
  showStatus(status_, reportText_, problem);
}

// While a page validates cleanly, outputs that came to share a universe are
// named; without them, what the last exchange left stays in view.
void CNodeOptionsDlg::showWarning(const QString& warning) {
  const QString shared = QString::fromStdString(model_.sharedUniverseWarning());
  if (!warning.isEmpty())
    showStatus(status_, warning, true);
  else if (!shared.isEmpty())
    showStatus(status_, shared, true);
  else
    showStatus(status_, reportText_, reportProblem_);
}

}  // namespace tavrik
