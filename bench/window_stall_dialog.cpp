// The window's longest stall while an option dialog opens on a device that
// does not answer: the largest gap between ticks of a 10 ms timer, offscreen,
// against the simulator on loopback with its one device silent. Then the
// same while the dialog is closed in the middle of its read. Prints figures.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include <QApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTimer>

#include "core/clock.h"
#include "core/exchange_worker.h"
#include "core/socket_layer.h"
#include "core/udp_transport.h"
#include "nodes/node_family.h"
#include "nodes/ui/node_options_dlg.h"
#include "sim/loopback_fleet.h"

using namespace tavrik;

namespace {

constexpr std::uint32_t kEightPort = 0x90000008;

sim::Fleet silentNode() {
  sim::DeviceIdentity id;
  id.typeCode = kEightPort;
  const std::uint8_t mac[6] = {0x00, 0x0A, 0xFF, 0x10, 0x20, 0x01};
  std::memcpy(id.mac, mac, 6);
  const std::uint8_t ip[4] = {192, 168, 1, 20};
  std::memcpy(id.ip, ip, 4);
  sim::Fleet fleet;
  fleet.devices.push_back(sim::SimDevice::fromIdentity(id));
  fleet.devices.back().faults.silent = true;
  return fleet;
}

// The largest gap between ticks of a 10 ms timer while the event loop runs
// until done() holds.
template <class Done>
double longestStallMs(Done done) {
  QElapsedTimer clock;
  clock.start();
  qint64 last = clock.elapsed();
  qint64 longest = 0;
  QTimer tick;
  QObject::connect(&tick, &QTimer::timeout, [&] {
    const qint64 now = clock.elapsed();
    longest = std::max(longest, now - last);
    last = now;
  });
  tick.start(10);
  while (!done()) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  longest = std::max(longest, clock.elapsed() - last);
  return static_cast<double>(longest);
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QStandardPaths::setTestModeEnabled(true);
  LinkSettings link;
  std::string error;
  auto simulator = sim::startOnLoopback(silentNode(), link, 0, &error);
  if (!simulator) {
    std::fprintf(stderr, "simulator: %s\n", error.c_str());
    return 1;
  }
  UdpTransport transport(systemSocketLayer(), steadyClock(), link, link.interfaces);
  ExchangeWorker worker;
  const SummaryInfo device = simulator->record(0);
  const auto open = [&] {
    auto settings = std::make_shared<NodeDeviceSettings>(*findNodeFamily(kEightPort), device, transport);
    auto dialog = std::make_unique<CNodeOptionsDlg>(*settings, [](QWidget*, const QString&) {});
    dialog->runOn(worker, settings);
    dialog->show();
    dialog->openDevice();
    return dialog;
  };

  QElapsedTimer whole;
  whole.start();
  auto dialog = open();
  const double opening = longestStallMs([&] { return !dialog->busy(); });
  std::printf("dialog opening on a silent device: longest stall %6.1f ms over %6.1f ms (goal < 50 ms)\n", opening,
              static_cast<double>(whole.elapsed()));
  dialog.reset();

  dialog = open();
  whole.restart();
  const double closing = longestStallMs([&] {
    if (dialog && whole.elapsed() > 200) dialog.reset();  // closed mid-read
    return !dialog && !worker.busyWith(device.key());
  });
  std::printf("dialog closed while reading:       longest stall %6.1f ms over %6.1f ms (goal < 50 ms)\n", closing,
              static_cast<double>(whole.elapsed()));
  return 0;
}
