/*
 * Ties a line edit to device text. The validator refuses any input that deviceTextFromUtf8 rejects
 * and emits refused with a message built from the field's accessible name and the problem.
 * bindDeviceText installs that validator and hands the converted bytes of each user edit to take.
 */
#include "widgets/device_text_edit.h"

#include <QLineEdit>

#include "settings/device_text.h"
#include "settings/field_issue.h"
#include "widgets/model_text.h"

namespace tavrik {

CDeviceTextValidator::CDeviceTextValidator(QLineEdit* edit) : QValidator(edit), edit_(edit) {
  // The validator is parented to the edit, so the edit deletes it; installing it here lets
  // bindDeviceText create it without keeping it.
  edit->setValidator(this);
}

QValidator::State CDeviceTextValidator::validate(QString& input, int&) const {
  std::string problem;
  if (deviceTextFromUtf8(input.toStdString(), &problem)) return Acceptable;
  // validate() is const for Qt's sake; telling the user is not a change of state.
  const FieldIssue issue = fieldIssue(edit_->accessibleName().toStdString(), problem);
  // refused carries the message built from the field's accessible name and the problem.
  emit const_cast<CDeviceTextValidator*>(this)->refused(modelText(refusalText(issue)));
  return Invalid;
}

void bindDeviceText(QLineEdit* edit, std::function<void(std::string)> take) {
  new CDeviceTextValidator(edit);
  QObject::connect(edit, &QLineEdit::textEdited, edit, [take = std::move(take)](const QString& text) {
    std::string problem;
    // take runs only for text that converts; textEdited fires on the user's edits, not on setText.
    if (const auto bytes = deviceTextFromUtf8(text.toStdString(), &problem)) take(*bytes);
  });
}

}  // namespace tavrik
