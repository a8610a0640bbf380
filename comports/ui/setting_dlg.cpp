/*
 * Builds the modify dialog on the shared mapping form with the COM number shown read-only, so only
 * the address and port index can change.
 */
#include "comports/ui/setting_dlg.h"

#include <QLineEdit>

namespace tavrik::comports {

namespace {
QLineEdit* readOnlyComPort(int comNumber) {
  auto* text = new QLineEdit(QStringLiteral("COM%1").arg(comNumber));
  text->setReadOnly(true);
  return text;
}
}  // namespace

CSettingDlg::CSettingDlg(int comNumber, const std::optional<MappingFields>& start, WarningSink warnings,
                         QWidget* parent)
    : ComMappingForm(readOnlyComPort(comNumber), std::move(warnings), parent),
      comPort_(qobject_cast<QLineEdit*>(comPortField())) {
  // Without stored fields both inputs start empty rather than at the add dialog's port index 1.
  if (start)
    showFields(start->address, QString::number(start->portIndex));
  else
    showFields(std::nullopt, QString());
}

}  // namespace tavrik::comports
