/*
 * Asks for one IPv4 address, offering the one saved under the settings key. OK checks it, stores
 * the dotted text in accepted_ and the settings, then closes; a refused address shows a red line
 * and leaves the dialog open.
 */
#include "shell/ip_search_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QSettings>
#include <QVBoxLayout>

#include "widgets/ip_address_edit.h"

namespace tavrik {

namespace {
constexpr char kAddressSetting[] = "IP Search/Address";
}  // namespace

CIpSearchDlg::CIpSearchDlg(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("IP Search"));
  field_ = new CIpAddressEdit(tr("Search address"), this);
  field_->setText(rememberedAddress());
  problem_ = new QLabel(this);
  problem_->setStyleSheet(QStringLiteral("color: #b00000"));
  problem_->setWordWrap(true);
  problem_->hide();
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &CIpSearchDlg::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  auto* prompt = new QLabel(
      tr("Search at this address instead of the broadcast address\n"
         "(a device, or a subnet's broadcast address, behind a router):"),
      this);
  layout->addWidget(prompt);
  layout->addWidget(field_);
  layout->addWidget(problem_);
  layout->addWidget(buttons);
  field_->setFocus();
}

QString CIpSearchDlg::rememberedAddress() {
  // A default QSettings uses the application's organisation and name; nothing saved yet gives an
  // empty string.
  return QSettings().value(QString::fromLatin1(kAddressSetting)).toString();
}

QString CIpSearchDlg::problem() const { return problem_->isHidden() ? QString() : problem_->text(); }

void CIpSearchDlg::accept() {
  // Clears the last refusal before checking again, so problem() reads empty once an address is
  // taken.
  problem_->hide();
  const auto typed = field_->address();
  // An empty result means the text is not a whole address.
  if (!typed) {
    problem_->setText(tr("Type a whole address: four numbers from 0 to 255 separated by dots."));
    problem_->show();
    field_->setFocus();
    return;
  }
  if (*typed == Ipv4{0, 0, 0, 0}) {
    problem_->setText(tr("0.0.0.0 is no device's address."));
    problem_->show();
    field_->setFocus();
    return;
  }
  accepted_ = QStringLiteral("%1.%2.%3.%4").arg((*typed)[0]).arg((*typed)[1]).arg((*typed)[2]).arg((*typed)[3]);
  // Saved before closing so the next IP Search offers it.
  QSettings().setValue(QString::fromLatin1(kAddressSetting), accepted_);
  QDialog::accept();
}

}  // namespace tavrik
