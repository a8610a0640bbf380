/*
 * Builds the add dialog on the shared mapping form with a combo box of free COM numbers as its
 * port field; each item carries its number as data for comNumber to read back.
 */
#include "comports/ui/dlg_new_com.h"

#include <QComboBox>

namespace tavrik::comports {

namespace {
QComboBox* portChoice(const std::vector<int>& freePorts) {
  auto* choice = new QComboBox;
  for (int n : freePorts) choice->addItem(QStringLiteral("COM%1").arg(n), n);
  return choice;
}
}  // namespace

CDlgNewCom::CDlgNewCom(const std::vector<int>& freePorts, WarningSink warnings, QWidget* parent)
    : ComMappingForm(portChoice(freePorts), std::move(warnings), parent),
      choice_(qobject_cast<QComboBox*>(comPortField())) {
  showFields(std::nullopt, QStringLiteral("1"));
}

// currentIndex is -1 only for an empty box, which gives 0.
int CDlgNewCom::comNumber() const { return choice_->currentIndex() < 0 ? 0 : choice_->currentData().toInt(); }

bool CDlgNewCom::hasComPort() const { return choice_ != nullptr && choice_->currentIndex() >= 0; }

}  // namespace tavrik::comports
