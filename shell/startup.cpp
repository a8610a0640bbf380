/*
 * runWorkbench builds the application on its own stack in dependency order. The order is:
 * application names and language, the socket layer, the COM driver backend, an optional demo
 * fleet, the transport, the table, the worker, the family dialogs and the main frame, and
 * optionally a screenshot script. It then runs the event loop. A failing step before the window
 * shows a message box and returns 1. The locals are destroyed in reverse order when exec returns,
 * so the frame goes before the worker, and the worker before the table and transport.
 */
#include "shell/startup.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QSettings>
#include <QTimer>

#include "comports/serial_driver.h"
#include "core/clock.h"
#include "core/device_table.h"
#include "core/socket_layer.h"
#include "core/udp_transport.h"
#include "shell/app_identity.h"
#include "shell/family_dialogs.h"
#include "shell/language.h"
#include "shell/main_frame.h"
#include "shell/messages.h"
#include "shell/screenshot_script.h"
#include "sim/loopback_fleet.h"

namespace tavrik {

int installDriverServices(comports::DriverBackend& driver, int /*flags*/) {
  // Returns 1 when the serial driver is installed and 0 otherwise.
  return comports::InstallSerialDriver(driver.services()) ? 1 : 0;
}

namespace {
// The system's driver, or a sample configuration named on the command line.
std::unique_ptr<comports::DriverBackend> makeDriverBackend(const AppOptions& options, std::string* error) {
  // An empty comRegistry option selects the system driver; any other value is read as a sample
  // configuration, with failures described through error.
  if (options.comRegistry.isEmpty()) return comports::systemDriverBackend();
  return comports::sampleDriverBackend(options.comRegistry.toStdString(), error);
}

// With TAVRIK_FIRST_FRAME_PROBE set, the window prints how long start-up
// took to its first painted frame and quits, for scripts/bench --compare.
class FirstFrameProbe : public QObject {
 public:
  static bool wanted() { return std::getenv("TAVRIK_FIRST_FRAME_PROBE") != nullptr; }

  FirstFrameProbe() {
    // The clock starts when the probe is built, which is the first step of runWorkbench.
    clock_.start();
    // An application-wide filter sees the paint events of every widget.
    qApp->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    // painted_ limits the output to one line, even though further paints can arrive before the
    // queued quit runs.
    if (event->type() == QEvent::Paint && !painted_) {
      painted_ = true;
      std::printf("first frame after %lld ms\n", static_cast<long long>(clock_.elapsed()));
      std::fflush(stdout);
      // The quit is queued, so the current paint finishes and QApplication::exec() returns
      // normally.
      QTimer::singleShot(0, qApp, &QApplication::quit);
    }
    // The probe only observes and never consumes an event.
    return QObject::eventFilter(watched, event);
  }

 private:
  QElapsedTimer clock_;
  bool painted_ = false;
};
}  // namespace

QStringList loadRecentFiles() {
  QSettings settings;
  settings.beginGroup(QStringLiteral("Recent File List"));
  QStringList files;
  // Reads keys File1 to File<kRecentFileCount>; missing or empty entries are skipped, so the list
  // can be shorter than the count.
  for (int i = 1; i <= kRecentFileCount; ++i) {
    const QString file = settings.value(QStringLiteral("File%1").arg(i)).toString();
    if (!file.isEmpty()) files << file;
  }
  return files;
}

int runWorkbench(const AppOptions& options) {
  std::unique_ptr<FirstFrameProbe> probe;
  if (FirstFrameProbe::wanted()) probe = std::make_unique<FirstFrameProbe>();
  // A default-constructed QSettings, such as the one in loadRecentFiles, locates its store by
  // these names, so they are set before any is made.
  QCoreApplication::setOrganizationName(kAppTitle);
  QCoreApplication::setApplicationName(kAppTitle);
  applyLanguage(savedLanguageChoice());  // before the first text is said
  // Without a socket layer, the error box appears with no parent window and the program exits with
  // 1.
  if (!initSocketLayer()) {
    showMessageBox(nullptr, socketLayerFailedText());
    return 1;
  }
  [[maybe_unused]] const QStringList recentFiles = loadRecentFiles();
  std::string driverError;
  const auto driver = makeDriverBackend(options, &driverError);
  if (!driver) {
    showMessageBox(nullptr, QCoreApplication::translate("tavrik::Startup", "The COM registry sample cannot be read: %1")
                                .arg(QString::fromStdString(driverError)));
    return 1;
  }
  installDriverServices(*driver, 0);

  // A copy of the options' settings; startDemoFleet receives it before the transport and the frame
  // are built from it.
  LinkSettings settings = options.settings;
  std::unique_ptr<sim::Simulator> demo;
  if (options.demo) {
    std::string error;
    demo = sim::startDemoFleet(settings, &error);
    if (!demo) {
      showMessageBox(nullptr, QCoreApplication::translate("tavrik::Startup", "The demonstration fleet cannot start: %1")
                                  .arg(QString::fromStdString(error)));
      return 1;
    }
  }
  // The transport's interface list is learnt once, here.
  UdpTransport transport(systemSocketLayer(), steadyClock(), settings, resolveInterfaces(settings));
  DeviceTable table;
  // After the transport, before the window: its jobs end before either goes.
  ExchangeWorker worker;
  FamilyRegistry families;
  registerFamilyDialogs(families, worker);

  CMainFrame frame(Workbench{.table = table,
                             .transport = transport,
                             .sockets = systemSocketLayer(),
                             .settings = settings,
                             .families = families,
                             .firmwareKey = options.firmwareKey,
                             .comPorts = driver.get(),
                             .worker = &worker});
  // The system frame is used when either the command-line option or the saved setting asks for it.
  frame.setSystemFrame(options.systemFrame || systemFrameSetting());
  frame.show();
  std::unique_ptr<ScreenshotScript> screenshots;
  // The screenshot script is created only when a folder was given; it starts from the event loop
  // and quits the application after its last picture.
  if (!options.screenshotDir.isEmpty())
    screenshots = std::make_unique<ScreenshotScript>(frame, options.screenshotDir);
  return QApplication::exec();
}

}  // namespace tavrik
