// tavrik: the workbench window.
#include <cstdio>

#include <QApplication>

#include "shell/app_options.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QString error;
  const auto options = tavrik::parseAppOptions(QApplication::arguments(), &error);
  if (!options) {
    std::fprintf(stderr, "tavrik: %s\n%s", qPrintable(error), qPrintable(tavrik::appUsage()));
    return 2;
  }
  if (options->helpRequested) {
    std::fputs(qPrintable(tavrik::appUsage()), stdout);
    return 0;
  }
  return tavrik::runWorkbench(*options);
}
