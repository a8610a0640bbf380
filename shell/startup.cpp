#include "shell/startup.h"

#include <QApplication>
#include <QSettings>

#include "core/clock.h"
#include "core/device_table.h"
#include "core/socket_layer.h"
#include "core/udp_transport.h"
#include "shell/app_identity.h"
#include "shell/family_dialogs.h"
#include "shell/main_frame.h"
#include "shell/messages.h"
#include "shell/screenshot_script.h"
#include "sim/loopback_fleet.h"

namespace tavrik {

int installDriverServices(int /*flags*/) { return 0; }

QStringList loadRecentFiles() {
  QSettings settings;
  settings.beginGroup(QStringLiteral("Recent File List"));
  QStringList files;
  for (int i = 1; i <= kRecentFileCount; ++i) {
    const QString file = settings.value(QStringLiteral("File%1").arg(i)).toString();
    if (!file.isEmpty()) files << file;
  }
  return files;
}

int runWorkbench(const AppOptions& options) {
  if (!initSocketLayer()) {
    showMessageBox(nullptr, kSocketLayerFailedText);
    return 1;
  }
  QCoreApplication::setOrganizationName(kAppTitle);
  QCoreApplication::setApplicationName(kAppTitle);
  [[maybe_unused]] const QStringList recentFiles = loadRecentFiles();
  installDriverServices(0);

  LinkSettings settings = options.settings;
  std::unique_ptr<sim::Simulator> demo;
  if (options.demo) {
    std::string error;
    demo = sim::startDemoFleet(settings, &error);
    if (!demo) {
      showMessageBox(nullptr, QStringLiteral("The demonstration fleet cannot start: ") +
                                  QString::fromStdString(error));
      return 1;
    }
  }
  // The transport's interface list is learnt once, here.
  UdpTransport transport(systemSocketLayer(), steadyClock(), settings, resolveInterfaces(settings));
  DeviceTable table;
  FamilyRegistry families;
  registerFamilyDialogs(families);

  CMainFrame frame(Workbench{.table = table,
                             .transport = transport,
                             .sockets = systemSocketLayer(),
                             .settings = settings,
                             .families = families,
                             .firmwareKey = options.firmwareKey});
  frame.setSystemFrame(options.systemFrame || systemFrameSetting());
  frame.show();
  std::unique_ptr<ScreenshotScript> screenshots;
  if (!options.screenshotDir.isEmpty())
    screenshots = std::make_unique<ScreenshotScript>(frame, options.screenshotDir);
  return QApplication::exec();
}

}  // namespace tavrik
