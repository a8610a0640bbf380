// The window's longest stall while a search of 65,000 simulated devices
// fills its device list, offscreen, on loopback: the largest gap between
// ticks of a 10 ms timer. Three runs: the background search into an empty
// list, the same again over the full list sorted by name (a refresh: every
// row answers again), and Broadcast Search with its dialog. Goal: under 50 ms.
#include <cstdio>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QStandardPaths>
#include <QTimer>

#include "bench/loopback_fleet.h"
#include "core/clock.h"
#include "core/socket_layer.h"
#include "core/udp_transport.h"
#include "shell/background_search.h"
#include "shell/device_list.h"
#include "shell/device_texts.h"
#include "shell/main_frame.h"

using namespace tavrik;

namespace {

constexpr std::size_t kFleetSize = 65000;
constexpr int kTickMs = 10;

// The longest gap between ticks of a kTickMs timer while work runs.
class StallMeter {
 public:
  StallMeter() {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(kTickMs);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      longest_ = std::max(longest_, clock_.restart());
    });
  }
  void start() {
    longest_ = 0;
    clock_.start();
    timer_.start();
  }
  qint64 stop() {
    timer_.stop();
    return std::max(longest_, clock_.elapsed());
  }

 private:
  QTimer timer_;
  QElapsedTimer clock_;
  qint64 longest_ = 0;
};

qint64 backgroundRound(CMainFrame& frame) {
  StallMeter meter;
  QEventLoop loop;
  QObject::connect(frame.backgroundSearch(), &BackgroundSearch::finished, &loop, &QEventLoop::quit);
  QTimer::singleShot(60'000, &loop, &QEventLoop::quit);
  meter.start();
  frame.backgroundSearch()->startRound();
  loop.exec();
  return meter.stop();
}

// Up to the end of the list's fill, which goes on after the dialog closes:
// until the list has not grown for half a second.
qint64 dialogSearch(CMainFrame& frame) {
  StallMeter meter;
  QEventLoop loop;
  QTimer quiet;
  quiet.setSingleShot(true);
  quiet.setInterval(500);
  QObject::connect(&quiet, &QTimer::timeout, &loop, &QEventLoop::quit);
  QObject::connect(frame.deviceList(), &CConfigurationListCtrl::shownCountChanged, &quiet,
                   qOverload<>(&QTimer::start));
  meter.start();
  frame.broadcastSearch();
  quiet.start();
  loop.exec();
  return meter.stop();
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QStandardPaths::setTestModeEnabled(true);

  const bench::LoopbackFleet fleet = bench::startLoopbackFleet(kFleetSize);
  if (!fleet.simulator) return 1;
  const LinkSettings& link = fleet.link;
  UdpTransport transport(systemSocketLayer(), steadyClock(), link, link.interfaces);
  DeviceTable table;
  FamilyRegistry families;
  CMainFrame frame(Workbench{.table = table,
                             .transport = transport,
                             .sockets = systemSocketLayer(),
                             .settings = link,
                             .families = families,
                             .messages = [](QWidget*, const QString& text) {
                               std::printf("message: %s\n", text.toUtf8().constData());
                             },
                             .localSubnets = [] { return std::vector<Subnet>{}; }});
  frame.show();
  QApplication::processEvents();

  std::printf("longest stall of a %d ms timer while %zu simulated devices answer on loopback (goal: under 50 ms)\n",
              kTickMs, kFleetSize);
  const qint64 empty = backgroundRound(frame);
  std::printf("background search into an empty list: %lld ms (%zu listed)\n", static_cast<long long>(empty),
              table.size());
  frame.deviceList()->sortBy(kNameColumn, Qt::AscendingOrder);
  const qint64 again = backgroundRound(frame);
  std::printf("background search over the full list sorted by name: %lld ms (%zu listed)\n",
              static_cast<long long>(again), table.size());
  const qint64 dialog = dialogSearch(frame);
  std::printf("Broadcast Search with its dialog: %lld ms (%zu listed)\n", static_cast<long long>(dialog),
              table.size());
  return 0;
}
