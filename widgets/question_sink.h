#pragma once
// Where a dialog asks the user to confirm a step that cannot be undone: a
// Yes/No box, or in tests a scripted answer, so that no modal box blocks.
#include <functional>

#include <QString>

class QWidget;

namespace tavrik {

// Asks text; true when the user answered Yes.
using QuestionSink = std::function<bool(QWidget* parent, const QString& text)>;

// The real sink: a modal Yes/No box captioned with the application name,
// No being the default answer.
bool askYesNo(QWidget* parent, const QString& text);

}  // namespace tavrik
