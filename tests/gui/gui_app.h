#pragma once
// One QApplication for the whole test program, on the offscreen platform.
#include <QApplication>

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
}

}  // namespace tavrik::test
