/*
 * Builds the BrisaHub DMX tab: a text field for the start address and a list for the channel mode.
 * Typed address text goes to the model unparsed, and a chosen mode goes through select. refresh
 * shows the model's values with signals blocked, and the constructor ends with it, so the page
 * opens on the model's values.
 */
#include "nodes/ui/brisa_dmx_setting_dlg.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "widgets/page_controls.h"

namespace tavrik {

CBrisaNodeBSettingDlg::CBrisaNodeBSettingDlg(BrisaDmxPageModel& model, QWidget* parent)
    : QWidget(parent), model_(model) {
  address_ = new QLineEdit(this);
  address_->setObjectName("dmx.address");
  channelMode_ = makeChoiceCombo(BrisaDmxPageModel::listOf(BrisaList::ChannelMode), this);
  channelMode_->setObjectName("dmx.channel_mode");
  auto* form = new QFormLayout;
  form->addRow(tr("DMX Address :"), address_);
  form->addRow(tr("DMX CH Mode:"), channelMode_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addStretch();
  // textEdited fires only on user typing, not on showText, so showing the model's text never
  // writes it back.
  connect(address_, &QLineEdit::textEdited, this,
          [this](const QString& text) { model_.setAddressText(text.toStdString()); });
  connect(channelMode_, &QComboBox::currentIndexChanged, this,
          [this](int i) { model_.select(BrisaList::ChannelMode, i); });
  refresh();
}

void CBrisaNodeBSettingDlg::refresh() {
  const QSignalBlocker b1(address_), b2(channelMode_);
  showText(address_, QString::fromStdString(model_.address()));
  // The combo is blocked by b2, so setting the selection does not call select again.
  channelMode_->setCurrentIndex(model_.selection(BrisaList::ChannelMode));
}

}  // namespace tavrik
