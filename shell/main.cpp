// tavrik: the workbench window.
#include <cstdio>

#include <QApplication>
#include <QStringList>

#include "shell/app_options.h"
#include "shell/startup.h"
#include "tavrik_version.h"

int main(int argc, char** argv) {
  // Options are checked before the window system is asked for anything, so
  // a bad value is reported even where no display can be opened.
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  QString error;
  const auto options = tavrik::parseAppOptions(arguments, &error);
  if (!options) {
    std::fprintf(stderr, "tavrik: %s\n%s", qPrintable(error), qPrintable(tavrik::appUsage()));
    return 2;
  }
  if (options->helpRequested) {
    std::fputs(qPrintable(tavrik::appUsage()), stdout);
    return 0;
  }
  if (options->versionRequested) {
    std::printf("tavrik %s\n", tavrik::kVersion);
    return 0;
  }
  QApplication app(argc, argv);
  // Ties the window to its menu entry and icon (Wayland's app id).
  QGuiApplication::setDesktopFileName(QStringLiteral("org.tavrik.Tavrik"));
  return tavrik::runWorkbench(*options);
}
