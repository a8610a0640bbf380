#pragma once
// One QApplication for the whole test program, on the offscreen platform.
#include <ostream>

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QStandardPaths>
#include <QTest>
#include <QTranslator>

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

// Takes away, when it ends, the translations installed while it lived (a
// language chosen, as View > Language does): the tests after it read the
// texts of the translations they found, in whatever order they run.
class TranslationGuard {
 public:
  TranslationGuard() {
    ensureApplication();
    for (QTranslator* t : translators()) found_ << t;
  }
  ~TranslationGuard() {
    for (QTranslator* t : translators()) {
      if (!found_.contains(t)) QCoreApplication::removeTranslator(t);
    }
  }
  TranslationGuard(const TranslationGuard&) = delete;
  TranslationGuard& operator=(const TranslationGuard&) = delete;

 private:
  // A language's translators belong to the application.
  static QList<QTranslator*> translators() {
    return QCoreApplication::instance()->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly);
  }
  QList<QPointer<QTranslator>> found_;  // one deleted since is no longer found
};

// Waits, however long its exchanges take, until the dialog's job has ended
// and its outcome is shown; false only when it never does.
inline bool settled(const COptionsDialogShell& dialog) {
  return QTest::qWaitFor([&dialog] { return !dialog.busy(); }, 120000);
}

}  // namespace tavrik::test
