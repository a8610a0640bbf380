/*
 * Wraps a line edit shown in password echo next to a "Show" check box. Ticking the box switches
 * the echo to normal and unticking it masks the text again. edit() exposes the line edit so pages
 * can bind it and set its limits.
 */
#include "servers/ui/secret_edit.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>

namespace tavrik {

CSecretEdit::CSecretEdit(QWidget* parent) : QWidget(parent) {
  edit_ = new QLineEdit(this);
  edit_->setEchoMode(QLineEdit::Password);
  show_ = new QCheckBox(tr("Show"), this);
  show_->setObjectName("show_secret");
  connect(show_, &QCheckBox::toggled, this,
          [this](bool on) { edit_->setEchoMode(on ? QLineEdit::Normal : QLineEdit::Password); });
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(edit_, 1);
  row->addWidget(show_);
}

}  // namespace tavrik
