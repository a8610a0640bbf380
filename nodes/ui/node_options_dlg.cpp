/*
 * The node family's options dialog, built on COptionsDialogShell. It adds a read-only information
 * panel, the basic tab and one tab per port page of the model. It then widens the frame for
 * families that need the large one. Each tab is added with its refresh callback. Page warnings go
 * to the shell's status line and message texts go through the warning sink. Tab changes are passed
 * to the model's selectTab. showInformation fills the panel from the model's basic information.
 */
#include "nodes/ui/node_options_dlg.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include "nodes/ui/tab_pages.h"
#include "widgets/eight_bit_text.h"
#include "widgets/model_text.h"
#include "widgets/page_controls.h"

namespace tavrik {

namespace {

std::vector<ShellButton> nodeButtons() {
  using Role = ShellButton::Role;
  return {{Role::Default, CNodeOptionsDlg::tr("Default")},
          {Role::Stretch, {}},
          {Role::Confirm, CNodeOptionsDlg::tr("Confirm")},
          {Role::Apply, CNodeOptionsDlg::tr("Apply")},
          {Role::Cancel, CNodeOptionsDlg::tr("Cancel")}};
}

}  // namespace

CNodeOptionsDlg::CNodeOptionsDlg(NodeDeviceSettings& settings, WarningSink warn, QuestionSink ask, QWidget* parent)
    : COptionsDialogShell(settings, tr("Parameter settings"), nodeButtons(), warn, std::move(ask), parent),
      model_(settings.model()) {
  setInformationPanel(makeInformationPanel());
  addTabs(warn);
  // Tab indexes follow the order in which addTabs adds pages, with the basic tab at 0 and then the
  // port pages.
  connect(tabs(), &QTabWidget::currentChanged, this, [this](int index) { model_.selectTab(index); });
  // Room for a refusal that names its field, so that it is never cut off.
  statusLine()->setMinimumHeight(2 * statusLine()->fontMetrics().lineSpacing());
  sizeFrame();
}

void CNodeOptionsDlg::addTabs(const WarningSink& warn) {
  const auto titles = model_.tabTitles();
  const PageReports reports{[this](const QString& warning) { showPageWarning(warning); },
                            [this, warn](const QString& text) { warn(this, text); }};
  // titles[i] is matched by position, so tabTitles must list the basic tab first and then each
  // port page in index order.
  std::vector<TabPageWidget> pages{makeBasicTab(model_, reports, tabs())};
  for (int i = 0; i < model_.portPageCount(); ++i) pages.push_back(makeTabPage(model_, i, reports, tabs()));
  for (std::size_t i = 0; i < pages.size(); ++i) addPage(pages[i].widget, modelText(titles[i]), pages[i].refresh);
}

// The larger frame that the four-port pages need: 591 by 362 dialog units,
// a dialog unit being a quarter of the average character width and an
// eighth of the character height. A minimum set here replaces the one the
// layout would hold, so it is never less than what the pages' texts need.
void CNodeOptionsDlg::sizeFrame() {
  if (!model_.family().largeFrame) return;
  const QFontMetrics metrics = fontMetrics();
  // Integer arithmetic: with an average width of 7 and a height of 16 this gives 591 * 7 / 4 =
  // 1034 by 362 * 16 / 8 = 724 pixels.
  const QSize frame(591 * metrics.averageCharWidth() / 4, 362 * metrics.height() / 8);
  // expandedTo takes the larger value of each dimension.
  setMinimumSize(frame.expandedTo(minimumSizeHint()));
}

QWidget* CNodeOptionsDlg::makeInformationPanel() {
  auto* group = new QGroupBox(tr("Basic Information"), this);
  auto* column = new QVBoxLayout(group);
  infoForm_ = new QFormLayout;
  // Each label sits above its field.
  infoForm_->setRowWrapPolicy(QFormLayout::WrapAllRows);
  hardware_ = addInfoField(tr("Hardware Version:"), "info.hardware");
  firmware_ = addInfoField(tr("Firmware Version:"), "info.firmware");
  module_ = addInfoField(tr("Module Name:"), "info.module");
  nodeAMac_ = addInfoField(tr("NodeA MAC："), "info.nodeAMac");
  nodeBMac_ = addInfoField(tr("NodeB MAC："), "info.nodeBMac");
  serial_ = addInfoField(tr("Serial Number:"), "info.serial");
  // The row still exists and showInformation still fills it.
  infoForm_->setRowVisible(serial_, false);  // kept, never shown
  column->addLayout(infoForm_);
  column->addStretch();
  return group;
}

QLineEdit* CNodeOptionsDlg::addInfoField(const QString& label, const QString& name) {
  auto* field = new QLineEdit(this);
  field->setObjectName(name);
  field->setReadOnly(true);
  // Wide enough for a MAC written as six hex pairs, plus 24 pixels.
  field->setMinimumWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("00-00-00-00-00-00")) + 24);
  infoForm_->addRow(label, field);
  return field;
}

void CNodeOptionsDlg::showInformation() {
  const BasicInfoPanel& panel = model_.basicInfo();
  hardware_->setText(fromDeviceText(panel.info.hardwareVersion));
  firmware_->setText(fromDeviceText(panel.info.firmwareVersion));
  module_->setText(fromDeviceText(panel.info.moduleName));
  nodeAMac_->setText(QString::fromStdString(panel.info.nodeAMac));
  nodeBMac_->setText(QString::fromStdString(panel.info.nodeBMac));
  serial_->setText(QString::fromStdString(panel.info.serialText));
  // Set on every call, so the row follows the model's flag each time the panel is shown.
  infoForm_->setRowVisible(nodeBMac_, panel.nodeBMacVisible);
}

}  // namespace tavrik
