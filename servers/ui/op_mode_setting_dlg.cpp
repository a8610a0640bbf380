/*
 * Builds the operation-mode page: a mode combo above a stack holding one settings grid per OpMode
 * plus a trailing empty page. Each text field is made by addText, which sends typed bytes to a
 * model field and records in texts_ how to read that field back. refresh pushes the model's mode,
 * its visible page and every recorded text into the controls. A mode change goes to the model
 * first and is then followed by refresh, so the stack shows whatever page the model now reports as
 * visible.
 */
#include "servers/ui/op_mode_setting_dlg.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "widgets/device_text_edit.h"
#include "widgets/eight_bit_text.h"
#include "widgets/page_controls.h"

namespace tavrik {

namespace {
// Eleven characters fit the longest signed 32-bit value, for example "-2147483648".
constexpr int kNumberLength = 11;  // a signed 32-bit number
constexpr int kTargetLength = static_cast<int>(servermode::kTargetSize) - 1;
}  // namespace

COpModeSettingDlg::COpModeSettingDlg(OpModePageModel& model, QWidget* parent) : QWidget(parent), model_(model) {
  mode_ = makeChoiceCombo(OpModePageModel::modeList(), this);
  mode_->setObjectName("mode.operation_mode");
  auto* top = new QFormLayout;
  top->addRow(tr("Serial Server Mode:"), mode_);
  pages_ = new QStackedWidget(this);
  // Stack index m holds the page for OpMode m, and the empty page added next lands at index
  // kOpModeCount; refresh depends on this order.
  for (int m = 0; m < kOpModeCount; ++m) pages_->addWidget(makeSettingsPage(static_cast<OpMode>(m)));
  pages_->addWidget(new QWidget(pages_));  // no mode chosen: nothing to show
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(pages_);
  layout->addStretch();
  // refresh blocks this combo's signals while it sets the index, so the index it writes does not
  // call onModeChanged a second time.
  connect(mode_, &QComboBox::currentIndexChanged, this, [this](int i) {
    model_.onModeChanged(i);
    refresh();
  });
  refresh();
}

QWidget* COpModeSettingDlg::makeSettingsPage(OpMode mode) {
  auto* page = new QWidget(pages_);
  page->setObjectName(qText(kOpModePageClasses[static_cast<std::size_t>(mode)]));
  auto* grid = new QGridLayout(page);
  switch (mode) {
    case OpMode::RealCom:
      addKeepAlive(grid, mode, "mode.real_com.");
      break;
    case OpMode::TcpServer:
      addKeepAlive(grid, mode, "mode.tcp_server.");
      // Keep-alive takes row 0 and targets start at row 1, so the port goes on row 1 here.
      grid->addWidget(new QLabel(tr("TCP Local Port:"), page), 1, 0);
      grid->addWidget(addText("mode.tcp_server.local_port", model_.tcpServerPort(), kNumberLength), 1, 1);
      break;
    case OpMode::TcpClient:
      addKeepAlive(grid, mode, "mode.tcp_client.");
      addTargets(grid, model_.tcpClientTargets(), "mode.tcp_client.");
      break;
    case OpMode::Udp:
      addTargets(grid, model_.udpTargets(), "mode.udp.");
      // The listen port is placed on row 5, below the target rows that addTargets starts at row 1.
      grid->addWidget(new QLabel(tr("UDP Listen Port:"), page), 5, 0);
      grid->addWidget(addText("mode.udp.listen_port", model_.udpListenPort(), kNumberLength), 5, 1);
      break;
  }
  // Row 6 and the text column take the spare space, so the rows stay packed at the top and the
  // text fields widen.
  grid->setRowStretch(6, 1);
  grid->setColumnStretch(1, 1);
  return page;
}

void COpModeSettingDlg::addKeepAlive(QGridLayout* grid, OpMode mode, const QString& prefix) {
  grid->addWidget(new QLabel(tr("TCP Keep-Alive Time:"), grid->parentWidget()), 0, 0);
  grid->addWidget(addText(prefix + "keep_alive", model_.keepAlive(mode), kNumberLength), 0, 1);
  grid->addWidget(new QLabel(tr("(0-99 min)"), grid->parentWidget()), 0, 2);
}

void COpModeSettingDlg::addTargets(QGridLayout* grid, TargetTexts& targets, const QString& prefix) {
  // Row and name number are i + 1; for example, i = 0 gives "mode.tcp_client.target1" and
  // "mode.tcp_client.port1" on row 1.
  for (std::size_t i = 0; i < servermode::kTargetCount; ++i) {
    const int row = static_cast<int>(i) + 1;
    const QString n = QString::number(row);
    grid->addWidget(new QLabel(tr("Target IP Address %1:").arg(row), grid->parentWidget()), row, 0);
    grid->addWidget(addText(prefix + "target" + n, targets.addresses[i], kTargetLength), row, 1);
    grid->addWidget(addText(prefix + "port" + n, targets.ports[i], kNumberLength), row, 2);
  }
}

template <class Field>
QLineEdit* COpModeSettingDlg::addText(const QString& name, Field& field, int maxLength) {
  // The edit is created with this as parent; adding it to the grid reparents it to the grid's
  // page.
  auto* edit = new QLineEdit(this);
  edit->setObjectName(name);
  edit->setAccessibleName(QString::fromStdString(field.label()));
  edit->setMaxLength(maxLength);
  // Both lambdas keep a reference to field, which lives in the model; the page is only valid while
  // the model outlives it.
  bindDeviceText(edit, [&field](std::string bytes) { field.type(std::move(bytes)); });
  texts_.emplace_back(edit, [&field]() -> const std::string& { return field.text(); });
  return edit;
}

void COpModeSettingDlg::refresh() {
  // The blocker stops setCurrentIndex from firing the mode handler. A negative visibleSettings,
  // for example -1, selects the empty page at index kOpModeCount.
  const QSignalBlocker blockMode(mode_);
  mode_->setCurrentIndex(model_.mode());
  const int visible = model_.visibleSettings();
  pages_->setCurrentIndex(visible < 0 ? kOpModeCount : visible);
  for (const auto& [edit, text] : texts_) showText(edit, fromDeviceText(text()));
}

}  // namespace tavrik
