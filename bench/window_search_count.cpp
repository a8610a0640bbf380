// The window's search against the CLI's on the same simulated fleet of
// 65,000 devices on loopback: how many each finds in its 5 s. The window's
// search dialog runs offscreen, as the window runs it.
#include <cstdio>

#include <QApplication>
#include <QStandardPaths>

#include "bench/loopback_fleet.h"
#include "core/clock.h"
#include "core/search_runner.h"
#include "core/search_session.h"
#include "core/socket_layer.h"
#include "shell/search_dialog.h"

using namespace tavrik;

namespace {

constexpr std::size_t kFleetSize = 65000;

std::size_t cliSearch(const LinkSettings& link) {
  DeviceTable table;
  SearchSession session(table);
  runSearch(session, systemSocketLayer(), steadyClock(), link, link.interfaces);
  return table.size();
}

std::size_t windowSearch(const LinkSettings& link) {
  DeviceTable table;
  CSearchDlg dialog(table, systemSocketLayer(), link, [](QWidget*, const QString& text) {
    std::printf("message: %s\n", text.toUtf8().constData());
  });
  dialog.exec();
  return table.size();
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QStandardPaths::setTestModeEnabled(true);

  const bench::LoopbackFleet fleet = bench::startLoopbackFleet(kFleetSize);
  if (!fleet.simulator) return 1;
  const LinkSettings& link = fleet.link;

  std::printf("search of %zu simulated devices on loopback (reply spread %d ms), 5 s each\n", kFleetSize,
              sim::SimulatorOptions{}.spreadMs);
  for (int round = 1; round <= 2; ++round) {
    const std::size_t cli = cliSearch(link);
    const std::size_t window = windowSearch(link);
    std::printf("round %d: CLI found %zu, window found %zu\n", round, cli, window);
  }
  return 0;
}
