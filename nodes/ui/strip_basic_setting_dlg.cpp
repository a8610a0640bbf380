/*
 * Stacks the ordinary basic page above a strip group whose net, sub-universe, port-count and
 * universes-per-port controls edit a StripLayoutModel. Net and Sub-Uni edits run the model's rules
 * and emit validated through report(); the two combos store their index silently. refresh() first
 * refreshes the embedded basic page, then rewrites the strip controls with their signals blocked.
 */
#include "nodes/ui/strip_basic_setting_dlg.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "core/universe_text.h"
#include "nodes/ui/basic_setting_dlg.h"
#include "nodes/ui/port_setting_dlg.h"
#include "widgets/page_controls.h"

namespace tavrik {

CLyraBasicSettingDlg::CLyraBasicSettingDlg(BasicPageModel& basic, StripLayoutModel& strip, QWidget* parent)
    : QWidget(parent), strip_(strip) {
  basic_ = new CBasicSettingDlg(basic, this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(basic_);
  layout->addWidget(makeStripGroup());
  // The stretch keeps both groups at the top of the tab.
  layout->addStretch();
  refresh();
}

QGroupBox* CLyraBasicSettingDlg::makeStripGroup() {
  group_ = new QGroupBox(this);
  net_ = new QLineEdit(group_);
  net_->setObjectName("strip.net");
  subUni_ = new QLineEdit(group_);
  subUni_->setObjectName("strip.sub_uni");
  ports_ = makeChoiceCombo(strip_.numberOfPortsList(), group_);
  ports_->setObjectName("strip.ports");
  unisPerPort_ = makeChoiceCombo(StripLayoutModel::unisPerPortList(), group_);
  unisPerPort_->setObjectName("strip.unis_per_port");
  auto* form = new QFormLayout(group_);
  form->addRow(tr("Net(0-127):"), net_);
  form->addRow(tr("Sub-Uni (0-255):"), subUni_);
  form->addRow(tr("Number of ports:"), ports_);
  form->addRow(tr("Unis Per Port:"), unisPerPort_);
  connect(net_, &QLineEdit::textEdited, this,
          [this](const QString& text) { report(strip_.onNetEdited(text.toStdString())); });
  connect(subUni_, &QLineEdit::textEdited, this,
          [this](const QString& text) { report(strip_.onSubUniEdited(text.toStdString())); });
  connect(ports_, &QComboBox::currentIndexChanged, this, [this](int i) { strip_.setNumberOfPorts(i); });
  connect(unisPerPort_, &QComboBox::currentIndexChanged, this, [this](int i) { strip_.setUnisPerPort(i); });
  return group_;
}

void CLyraBasicSettingDlg::report(const std::optional<FieldIssue>& issue) {
  refresh();
  emit validated(issue ? fieldWarning(*issue) : QString());
}

void CLyraBasicSettingDlg::refresh() {
  basic_->refresh();
  const QSignalBlocker b1(net_), b2(subUni_), b3(ports_), b4(unisPerPort_);
  group_->setTitle(QString::fromStdString(strip_.title()));
  const QString universe = QString::fromStdString(universeTooltip(strip_.portAddress()));
  // The group and both number fields share one tooltip, built from the strip's port address.
  for (QWidget* shown : std::initializer_list<QWidget*>{group_, net_, subUni_}) shown->setToolTip(universe);
  showText(net_, QString::fromStdString(strip_.net().text));
  showText(subUni_, QString::fromStdString(strip_.subUni().text));
  // The port-count choices are read from the model again on each refresh, and the combo is
  // refilled only when their number differs. A list that changes without changing its length keeps
  // the old item texts.
  const ChoiceList offered = strip_.numberOfPortsList();
  if (ports_->count() != static_cast<int>(offered.size())) {
    ports_->clear();
    for (std::string_view entry : offered) ports_->addItem(qText(entry));
  }
  // The index is set after any refill, since clear() drops the combo's selection.
  ports_->setCurrentIndex(strip_.numberOfPorts());
  unisPerPort_->setCurrentIndex(strip_.unisPerPort());
}

}  // namespace tavrik
