#pragma once
// One QApplication for the whole test program, on the offscreen platform.
#include <ostream>

#include <QApplication>
#include <QStandardPaths>
#include <QTest>

#include "widgets/options_dialog_shell.h"

// Texts in a failed expectation print as text, not as bytes.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace tavrik::test {

inline void ensureApplication() {
  if (QApplication::instance() != nullptr) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "tavrik_gui_tests";
  static char* argv[] = {name, nullptr};
  // Never destroyed: tearing it down at exit races Qt's own static data.
  static QApplication* app = new QApplication(argc, argv);
  (void)app;
  // Settings the tests write (remembered addresses, column widths) stay out
  // of the user's own.
  QStandardPaths::setTestModeEnabled(true);
}

// Waits, however long its exchanges take, until the dialog's job has ended
// and its outcome is shown; false only when it never does.
inline bool settled(const COptionsDialogShell& dialog) {
  return QTest::qWaitFor([&dialog] { return !dialog.busy(); }, 120000);
}

}  // namespace tavrik::test
