// Opening the eight-port node's option dialog again and again, offscreen,
// against one simulated node on loopback: how long from the click until the
// dialog is built, read and painted, in three parts (the widgets, the reads
// of its blocks on the worker, the show and first paint). The first opening
// warms caches and is not counted; the figures are medians of the rest.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QStandardPaths>

#include "bench/loopback_fleet.h"
#include "core/clock.h"
#include "core/exchange_worker.h"
#include "core/socket_layer.h"
#include "core/udp_transport.h"
#include "nodes/node_device_settings.h"
#include "nodes/node_family.h"
#include "nodes/ui/node_options_dlg.h"

using namespace tavrik;

namespace {

constexpr int kOpenings = 21;
constexpr double kGoalMs = 8.0;

struct Opening {
  double widgets = 0;
  double reads = 0;
  double paint = 0;
  double whole() const { return widgets + reads + paint; }
};

double msSince(const QElapsedTimer& clock) { return static_cast<double>(clock.nsecsElapsed()) / 1e6; }

template <class Part>
double median(std::vector<Opening> openings, Part part) {
  std::sort(openings.begin(), openings.end(), [&](const Opening& a, const Opening& b) { return part(a) < part(b); });
  return part(openings[openings.size() / 2]);
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QStandardPaths::setTestModeEnabled(true);
  bench::LoopbackFleet fleet = bench::startLoopbackFleet(1);  // device 1: an eight-port node
  if (!fleet.simulator) return 1;
  UdpTransport transport(systemSocketLayer(), steadyClock(), fleet.link, fleet.link.interfaces);
  ExchangeWorker worker;
  const SummaryInfo device = fleet.simulator->record(0);
  const NodeFamily* family = findNodeFamily(device.typeCode());
  if (family == nullptr) {
    std::printf("the simulated device is not a node\n");
    return 1;
  }

  std::vector<Opening> openings;
  for (int n = 0; n < kOpenings; ++n) {
    Opening opening;
    QElapsedTimer clock;
    clock.start();
    auto settings = std::make_shared<NodeDeviceSettings>(*family, device, transport);
    auto dialog = std::make_unique<CNodeOptionsDlg>(*settings, [](QWidget*, const QString&) {});
    opening.widgets = msSince(clock);

    clock.restart();
    dialog->runOn(worker, settings);
    dialog->openDevice();
    while (dialog->busy()) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    opening.reads = msSince(clock);

    clock.restart();
    dialog->show();
    dialog->repaint();
    opening.paint = msSince(clock);

    dialog.reset();
    QApplication::processEvents();
    if (n > 0) openings.push_back(opening);
  }
  const double whole = median(openings, [](const Opening& o) { return o.whole(); });
  std::printf("dialog open, repeated (median of %zu): %6.2f ms (widgets %.2f, reads %.2f, show+paint %.2f)"
              " (goal <= %.0f ms) %s\n",
              openings.size(), whole, median(openings, [](const Opening& o) { return o.widgets; }),
              median(openings, [](const Opening& o) { return o.reads; }),
              median(openings, [](const Opening& o) { return o.paint; }), kGoalMs, whole <= kGoalMs ? "OK" : "MISSED");
  return 0;
}
