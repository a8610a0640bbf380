#pragma once
// The frame the family option dialogs share: the information panel on the
// left, the tab pages on the right, a status line for exchange failures and
// the button row below them.
#include <initializer_list>

class QDialog;
class QLabel;
class QPushButton;
class QString;
class QWidget;

namespace tavrik {

// A red, word-wrapped status line named "status", empty until set.
QLabel* makeStatusLine(QWidget* parent);

// Sets a status line's text: red when it reports a problem, in the normal
// text colour when it says what went well.
void showStatus(QLabel* status, const QString& text, bool problem);

// Lays out dialog: panel and tabs side by side, then status, then the
// buttons right-aligned in the order given.
void layOutOptionsDialog(QDialog* dialog, QWidget* panel, QWidget* tabs, QLabel* status,
                         std::initializer_list<QPushButton*> buttons);

}  // namespace tavrik
