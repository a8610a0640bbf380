// The window's longest stall (the largest gap between ticks of a 10 ms
// timer) while it talks to devices that answer late or not at all:
// offscreen, against the simulator on loopback, through the device list as
// the user drives it. One figure per action: Config on a silent node, on a
// late eight-port node and on a late device server; Query on a silent
// node; the row's refresh after a silent node's dialog closed; and a
// dialog closed in the middle of its read. Prints the figures.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTimer>

#include "core/clock.h"
#include "core/device_table.h"
#include "core/exchange_worker.h"
#include "core/socket_layer.h"
#include "core/udp_transport.h"
#include "nodes/node_family.h"
#include "nodes/ui/node_options_dlg.h"
#include "shell/device_list.h"
#include "shell/device_texts.h"
#include "shell/family_dialogs.h"
#include "sim/loopback_fleet.h"
#include "widgets/options_dialog_shell.h"

using namespace tavrik;

namespace {

constexpr std::uint32_t kEightPort = 0x90000008;
constexpr std::uint32_t kDeviceServer = 0x11510080;
constexpr int kLateMs = 2500;
constexpr std::size_t kNode = 0;
constexpr std::size_t kServer = 1;

sim::Fleet nodeAndServer() {
  sim::Fleet fleet = sim::Fleet::single(kEightPort, {0x00, 0x0A, 0xFF, 0x10, 0x20, 0x01}, {192, 168, 1, 20});
  fleet.devices.push_back(
      sim::Fleet::single(kDeviceServer, {0x00, 0x0A, 0xFF, 0x10, 0x20, 0x02}, {192, 168, 1, 21}).devices[0]);
  return fleet;
}

// Ticks of a 10 ms timer, kept so that the longest gap of any span can be
// read afterwards; the ticks go on inside a modal dialog's event loop.
class TickLog {
 public:
  TickLog() {
    clock_.start();
    QObject::connect(&timer_, &QTimer::timeout, [this] { ticks_.push_back(clock_.elapsed()); });
    timer_.start(10);
  }
  qint64 now() const { return clock_.elapsed(); }
  // The largest gap between ticks (and the span's ends) from from to to.
  double longestGap(qint64 from, qint64 to) const {
    qint64 last = from;
    qint64 longest = 0;
    for (const qint64 t : ticks_) {
      if (t <= from || t > to) continue;
      longest = std::max(longest, t - last);
      last = t;
    }
    return static_cast<double>(std::max(longest, to - last));
  }

 private:
  QElapsedTimer clock_;
  QTimer timer_;
  std::vector<qint64> ticks_;
};

void runUntil(const std::function<bool()>& done) {
  while (!done()) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

struct Rig {
  LinkSettings link;
  std::unique_ptr<sim::Simulator> simulator;
  std::unique_ptr<UdpTransport> transport;
  ExchangeWorker worker;
  DeviceTable table;
  FamilyRegistry families;
  std::unique_ptr<CConfigurationListCtrl> list;
  TickLog ticks;

  bool start() {
    std::string error;
    simulator = sim::startOnLoopback(nodeAndServer(), link, 0, &error);
    if (!simulator) {
      std::fprintf(stderr, "simulator: %s\n", error.c_str());
      return false;
    }
    transport = std::make_unique<UdpTransport>(systemSocketLayer(), steadyClock(), link, link.interfaces);
    for (std::size_t i = 0; i < simulator->deviceCount(); ++i) table.append(simulator->record(i));
    registerFamilyDialogs(families, worker);
    list = std::make_unique<CConfigurationListCtrl>(table, *transport, worker, families,
                                                    [](QWidget*, const QString&) {});
    list->rebuild();
    list->show();
    return true;
  }

  bool refreshing(std::size_t device) const {
    return worker.busyWith(simulator->key(device)).has_value() ||
           list->shownCellText(static_cast<int>(device), kLastSeenColumn) == QStringLiteral("Querying…");
  }

  struct Span {
    double stallMs;
    qint64 overMs;
  };
  Span span(qint64 from, qint64 to) const { return {ticks.longestGap(from, to), to - from}; }

  // Config on device, as the user opens it from the list: the span until
  // its dialog has read (or failed to), and the span from the dialog's
  // close until the row's refresh has come back.
  std::pair<Span, Span> config(std::size_t device) {
    qint64 opened = 0, read = 0, closed = 0;
    bool returned = false;
    QTimer watch;  // plays the user: closes the dialog once its read ended
    QObject::connect(&watch, &QTimer::timeout, [&] {
      auto* dialog = qobject_cast<COptionsDialogShell*>(QApplication::activeModalWidget());
      if (dialog == nullptr || dialog->busy() || read != 0) return;
      read = ticks.now();
      dialog->reject();
    });
    watch.start(10);
    list->selectRow(static_cast<int>(device));
    QTimer::singleShot(0, [&] {
      opened = ticks.now();
      list->openSelectedDevice();  // modal until the watch closes it
      closed = ticks.now();
      returned = true;
    });
    runUntil([&] { return returned && !refreshing(device); });
    return {span(opened, read), span(closed, ticks.now())};
  }

  Span query(std::size_t device) {
    bool answered = false;
    const auto connection =
        QObject::connect(list.get(), &CConfigurationListCtrl::report, [&](const QString&) { answered = true; });
    list->selectRow(static_cast<int>(device));
    const qint64 from = ticks.now();
    list->queryAction()->trigger();
    runUntil([&] { return answered; });
    QObject::disconnect(connection);
    return span(from, ticks.now());
  }

  // A node dialog closed 200 ms into its read of the silent node.
  Span closedWhileReading() {
    const SummaryInfo device = simulator->record(kNode);
    auto settings = std::make_shared<NodeDeviceSettings>(*findNodeFamily(kEightPort), device, *transport);
    auto dialog = std::make_unique<CNodeOptionsDlg>(*settings, [](QWidget*, const QString&) {});
    dialog->runOn(worker, settings);
    dialog->show();
    dialog->openDevice();
    const qint64 from = ticks.now();
    runUntil([&] {
      if (dialog && ticks.now() - from > 200) dialog.reset();
      return !dialog && !worker.busyWith(device.key());
    });
    return span(from, ticks.now());
  }
};

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QStandardPaths::setTestModeEnabled(true);
  Rig rig;
  if (!rig.start()) return 1;
  const auto print = [](const char* action, Rig::Span s) {
    std::printf("%-50s longest stall %7.1f ms over %7.1f ms (goal < 50 ms)\n", action, s.stallMs,
                static_cast<double>(s.overMs));
    std::fflush(stdout);
  };

  rig.simulator->setFaults(kNode, sim::DeviceFaults{.silent = true});
  const auto [silent, closing] = rig.config(kNode);
  print("Config on a device that stopped answering:", silent);
  print("Closing its dialog (the row is queried again):", closing);

  rig.simulator->setFaults(kNode, sim::DeviceFaults{.delayMs = kLateMs});
  print("Config on an 8-port node answering after 2.5 s:", rig.config(kNode).first);
  rig.simulator->setFaults(kServer, sim::DeviceFaults{.delayMs = kLateMs});
  print("Config on a device server answering after 2.5 s:", rig.config(kServer).first);

  rig.simulator->setFaults(kNode, sim::DeviceFaults{.silent = true});
  print("Query on a stopped device:", rig.query(kNode));
  print("A dialog closed while reading:", rig.closedWhileReading());
  return 0;
}
