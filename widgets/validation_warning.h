#pragma once
// Where the node dialogs show a validation warning: the standard warning
// box, or in tests a recorder, so that no modal box can block a test.
#include <functional>

#include <QString>

class QWidget;

namespace tavrik {

// Shows text to the user and returns when it is dismissed.
using WarningSink = std::function<void(QWidget* parent, const QString& text)>;

// The real sink: a modal warning box captioned with the application name.
void showValidationWarning(QWidget* parent, const QString& text);

}  // namespace tavrik
